<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
    <context>
        <name>Ovelin</name>
        <message id="app.connecting_server">
            <source>app.connecting_server</source>
            <translation>Connecting to the server…</translation>
        </message>
        <message id="app.initializing">
            <source>app.initializing</source>
            <translation>Initializing…</translation>
        </message>
        <message id="app.preparing_engine">
            <source>app.preparing_engine</source>
            <translation>Preparing the engine…</translation>
        </message>
        <message id="app.server_unreachable">
            <source>app.server_unreachable</source>
            <translation>Cannot reach the server</translation>
        </message>
        <message id="app.verifying_account">
            <source>app.verifying_account</source>
            <translation>Verifying your account…</translation>
        </message>
        <message id="common.retry">
            <source>common.retry</source>
            <translation>Retry</translation>
        </message>
        <message id="error_page.close_app">
            <source>error_page.close_app</source>
            <translation>Close the app</translation>
        </message>
        <message id="error_page.contact_support">
            <source>error_page.contact_support</source>
            <translation>Contact support</translation>
        </message>
        <message id="error_page.copy_log">
            <source>error_page.copy_log</source>
            <translation>Copy log</translation>
        </message>
        <message id="error_page.log_copied">
            <source>error_page.log_copied</source>
            <translation>Log copied to the clipboard</translation>
        </message>
        <message id="error_page.no_log">
            <source>error_page.no_log</source>
            <translation>No log yet</translation>
        </message>
        <message id="error_page.tip_browser">
            <source>error_page.tip_browser</source>
            <translation>Open any web site in a browser to confirm you are online</translation>
        </message>
        <message id="error_page.tip_contact">
            <source>error_page.tip_contact</source>
            <translation>If it still fails, contact support</translation>
        </message>
        <message id="error_page.tip_vpn">
            <source>error_page.tip_vpn</source>
            <translation>Turn off other VPN or proxy software and try again</translation>
        </message>
        <message id="error_page.tip_wifi">
            <source>error_page.tip_wifi</source>
            <translation>Check that Wi-Fi or your network connection works</translation>
        </message>
        <message id="error_page.title">
            <source>error_page.title</source>
            <translation>Connection failed</translation>
        </message>
        <message id="error_page.try_following">
            <source>error_page.try_following</source>
            <translation>Please try the following:</translation>
        </message>
    </context>
</TS>
