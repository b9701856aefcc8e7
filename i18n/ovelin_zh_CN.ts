<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
    <context>
        <name>Ovelin</name>
        <message id="app.connecting_server">
            <source>app.connecting_server</source>
            <translation>正在连接服务器…</translation>
        </message>
        <message id="app.initializing">
            <source>app.initializing</source>
            <translation>正在初始化…</translation>
        </message>
        <message id="app.preparing_engine">
            <source>app.preparing_engine</source>
            <translation>正在准备加速引擎…</translation>
        </message>
        <message id="app.server_unreachable">
            <source>app.server_unreachable</source>
            <translation>无法连接到服务器</translation>
        </message>
        <message id="app.verifying_account">
            <source>app.verifying_account</source>
            <translation>正在验证账户…</translation>
        </message>
        <message id="common.retry">
            <source>common.retry</source>
            <translation>重试</translation>
        </message>
        <message id="error_page.close_app">
            <source>error_page.close_app</source>
            <translation>关闭应用</translation>
        </message>
        <message id="error_page.contact_support">
            <source>error_page.contact_support</source>
            <translation>联系客服</translation>
        </message>
        <message id="error_page.copy_log">
            <source>error_page.copy_log</source>
            <translation>复制日志</translation>
        </message>
        <message id="error_page.log_copied">
            <source>error_page.log_copied</source>
            <translation>日志已复制到剪贴板</translation>
        </message>
        <message id="error_page.no_log">
            <source>error_page.no_log</source>
            <translation>暂无日志</translation>
        </message>
        <message id="error_page.tip_browser">
            <source>error_page.tip_browser</source>
            <translation>用浏览器打开任意网站确认网络可用</translation>
        </message>
        <message id="error_page.tip_contact">
            <source>error_page.tip_contact</source>
            <translation>如仍无法连接，请联系客服</translation>
        </message>
        <message id="error_page.tip_vpn">
            <source>error_page.tip_vpn</source>
            <translation>关闭其他 VPN 或代理软件后重试</translation>
        </message>
        <message id="error_page.tip_wifi">
            <source>error_page.tip_wifi</source>
            <translation>检查 Wi-Fi 或网络连接是否正常</translation>
        </message>
        <message id="error_page.title">
            <source>error_page.title</source>
            <translation>连接失败</translation>
        </message>
        <message id="error_page.try_following">
            <source>error_page.try_following</source>
            <translation>请尝试以下方法：</translation>
        </message>
    </context>
</TS>
