<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_HK">
    <context>
        <name>Ovelin</name>
        <message id="app.connecting_server">
            <source>app.connecting_server</source>
            <translation>正在連接伺服器…</translation>
        </message>
        <message id="app.initializing">
            <source>app.initializing</source>
            <translation>正在初始化…</translation>
        </message>
        <message id="app.preparing_engine">
            <source>app.preparing_engine</source>
            <translation>正在準備加速引擎…</translation>
        </message>
        <message id="app.server_unreachable">
            <source>app.server_unreachable</source>
            <translation>無法連接到伺服器</translation>
        </message>
        <message id="app.verifying_account">
            <source>app.verifying_account</source>
            <translation>正在驗證帳戶…</translation>
        </message>
        <message id="common.retry">
            <source>common.retry</source>
            <translation>重試</translation>
        </message>
        <message id="error_page.close_app">
            <source>error_page.close_app</source>
            <translation>關閉應用</translation>
        </message>
        <message id="error_page.contact_support">
            <source>error_page.contact_support</source>
            <translation>聯絡客服</translation>
        </message>
        <message id="error_page.copy_log">
            <source>error_page.copy_log</source>
            <translation>複製日誌</translation>
        </message>
        <message id="error_page.log_copied">
            <source>error_page.log_copied</source>
            <translation>日誌已複製到剪貼簿</translation>
        </message>
        <message id="error_page.no_log">
            <source>error_page.no_log</source>
            <translation>暫無日誌</translation>
        </message>
        <message id="error_page.tip_browser">
            <source>error_page.tip_browser</source>
            <translation>用瀏覽器打開任意網站確認網絡可用</translation>
        </message>
        <message id="error_page.tip_contact">
            <source>error_page.tip_contact</source>
            <translation>如仍無法連接，請聯絡客服</translation>
        </message>
        <message id="error_page.tip_vpn">
            <source>error_page.tip_vpn</source>
            <translation>關閉其他 VPN 或代理軟件後重試</translation>
        </message>
        <message id="error_page.tip_wifi">
            <source>error_page.tip_wifi</source>
            <translation>檢查 Wi-Fi 或網絡連線是否正常</translation>
        </message>
        <message id="error_page.title">
            <source>error_page.title</source>
            <translation>連線失敗</translation>
        </message>
        <message id="error_page.try_following">
            <source>error_page.try_following</source>
            <translation>請嘗試以下方法：</translation>
        </message>
    </context>
</TS>
