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
        <message id="app.startup_failed">
            <source>app.startup_failed</source>
            <translation>Start-up failed, please retry</translation>
        </message>
        <message id="app.verifying_account">
            <source>app.verifying_account</source>
            <translation>Verifying your account…</translation>
        </message>
        <message id="common.last_update">
            <source>common.last_update</source>
            <translation>Last updated %1</translation>
        </message>
        <message id="common.no_more">
            <source>common.no_more</source>
            <translation>That's everything</translation>
        </message>
        <message id="common.pull_refresh">
            <source>common.pull_refresh</source>
            <translation>Pull to refresh</translation>
        </message>
        <message id="common.refresh_done">
            <source>common.refresh_done</source>
            <translation>Updated</translation>
        </message>
        <message id="common.refresh_failed">
            <source>common.refresh_failed</source>
            <translation>Refresh failed</translation>
        </message>
        <message id="common.refreshing">
            <source>common.refreshing</source>
            <translation>Refreshing…</translation>
        </message>
        <message id="common.release_refresh">
            <source>common.release_refresh</source>
            <translation>Release to refresh</translation>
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
        <message id="purchase.deposit">
            <source>purchase.deposit</source>
            <translation>Top-up</translation>
        </message>
        <message id="purchase.half_yearly">
            <source>purchase.half_yearly</source>
            <translation>Semi-annual</translation>
        </message>
        <message id="purchase.monthly">
            <source>purchase.monthly</source>
            <translation>Monthly</translation>
        </message>
        <message id="purchase.one_time">
            <source>purchase.one_time</source>
            <translation>One-time</translation>
        </message>
        <message id="purchase.quarterly">
            <source>purchase.quarterly</source>
            <translation>Quarterly</translation>
        </message>
        <message id="purchase.reset_traffic">
            <source>purchase.reset_traffic</source>
            <translation>Traffic reset</translation>
        </message>
        <message id="purchase.three_years">
            <source>purchase.three_years</source>
            <translation>Three years</translation>
        </message>
        <message id="purchase.two_years">
            <source>purchase.two_years</source>
            <translation>Two years</translation>
        </message>
        <message id="purchase.yearly">
            <source>purchase.yearly</source>
            <translation>Yearly</translation>
        </message>
        <message id="singbox.auth_cancelled">
            <source>singbox.auth_cancelled</source>
            <translation>You cancelled the authorisation. Enhanced mode needs administrator rights to start.</translation>
        </message>
        <message id="singbox.binary_missing">
            <source>singbox.binary_missing</source>
            <translation>Could not start sing-box: the core program is missing. Please reinstall the client.</translation>
        </message>
        <message id="singbox.binary_not_found">
            <source>singbox.binary_not_found</source>
            <translation>Core program not found (tried: %1)</translation>
        </message>
        <message id="singbox.install_permission_failed">
            <source>singbox.install_permission_failed</source>
            <translation>Could not install the core program. Please check file permissions.</translation>
        </message>
        <message id="singbox.process_exited_early">
            <source>singbox.process_exited_early</source>
            <translation>The core process exited right after starting</translation>
        </message>
        <message id="singbox.start_failed">
            <source>singbox.start_failed</source>
            <translation>Could not start sing-box. Please try again later.</translation>
        </message>
        <message id="singbox.start_failed_detail">
            <source>singbox.start_failed_detail</source>
            <translation>Could not start sing-box: %1</translation>
        </message>
        <message id="singbox.system_proxy_failed">
            <source>singbox.system_proxy_failed</source>
            <translation>Could not change the system proxy</translation>
        </message>
        <message id="singbox.unknown_error">
            <source>singbox.unknown_error</source>
            <translation>Unknown error</translation>
        </message>
        <message id="tab.home">
            <source>tab.home</source>
            <translation>Home</translation>
        </message>
        <message id="tab.purchase">
            <source>tab.purchase</source>
            <translation>Plans</translation>
        </message>
        <message id="tab.settings">
            <source>tab.settings</source>
            <translation>Settings</translation>
        </message>
        <message id="tray.enhanced_mode">
            <source>tray.enhanced_mode</source>
            <translation>Enhanced mode</translation>
        </message>
        <message id="tray.node_submenu">
            <source>tray.node_submenu</source>
            <translation>Switch node</translation>
        </message>
        <message id="tray.quit">
            <source>tray.quit</source>
            <translation>Quit</translation>
        </message>
        <message id="tray.show_window">
            <source>tray.show_window</source>
            <translation>Show window</translation>
        </message>
        <message id="tray.system_proxy">
            <source>tray.system_proxy</source>
            <translation>System proxy</translation>
        </message>
    </context>
</TS>
