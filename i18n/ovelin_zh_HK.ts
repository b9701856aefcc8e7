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
        <message id="app.startup_failed">
            <source>app.startup_failed</source>
            <translation>啟動失敗，請重試</translation>
        </message>
        <message id="app.verifying_account">
            <source>app.verifying_account</source>
            <translation>正在驗證帳戶…</translation>
        </message>
        <message id="common.last_update">
            <source>common.last_update</source>
            <translation>最後更新：%1</translation>
        </message>
        <message id="common.no_more">
            <source>common.no_more</source>
            <translation>沒有更多了</translation>
        </message>
        <message id="common.pull_refresh">
            <source>common.pull_refresh</source>
            <translation>下拉重新整理</translation>
        </message>
        <message id="common.refresh_done">
            <source>common.refresh_done</source>
            <translation>重新整理完成</translation>
        </message>
        <message id="common.refresh_failed">
            <source>common.refresh_failed</source>
            <translation>重新整理失敗</translation>
        </message>
        <message id="common.refreshing">
            <source>common.refreshing</source>
            <translation>正在重新整理…</translation>
        </message>
        <message id="common.release_refresh">
            <source>common.release_refresh</source>
            <translation>放開立即重新整理</translation>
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
        <message id="purchase.deposit">
            <source>purchase.deposit</source>
            <translation>充值</translation>
        </message>
        <message id="purchase.half_yearly">
            <source>purchase.half_yearly</source>
            <translation>半年付</translation>
        </message>
        <message id="purchase.monthly">
            <source>purchase.monthly</source>
            <translation>月付</translation>
        </message>
        <message id="purchase.one_time">
            <source>purchase.one_time</source>
            <translation>一次性</translation>
        </message>
        <message id="purchase.quarterly">
            <source>purchase.quarterly</source>
            <translation>季付</translation>
        </message>
        <message id="purchase.reset_traffic">
            <source>purchase.reset_traffic</source>
            <translation>重置流量</translation>
        </message>
        <message id="purchase.three_years">
            <source>purchase.three_years</source>
            <translation>三年付</translation>
        </message>
        <message id="purchase.two_years">
            <source>purchase.two_years</source>
            <translation>兩年付</translation>
        </message>
        <message id="purchase.yearly">
            <source>purchase.yearly</source>
            <translation>年付</translation>
        </message>
        <message id="singbox.auth_cancelled">
            <source>singbox.auth_cancelled</source>
            <translation>您取消了授權，增強模式需要管理員權限才能啟動</translation>
        </message>
        <message id="singbox.binary_missing">
            <source>singbox.binary_missing</source>
            <translation>sing-box 啟動失敗：找不到核心程式，請重新安裝用戶端</translation>
        </message>
        <message id="singbox.binary_not_found">
            <source>singbox.binary_not_found</source>
            <translation>找不到核心程式（已嘗試：%1）</translation>
        </message>
        <message id="singbox.install_permission_failed">
            <source>singbox.install_permission_failed</source>
            <translation>無法安裝核心程式，請檢查檔案權限</translation>
        </message>
        <message id="singbox.process_exited_early">
            <source>singbox.process_exited_early</source>
            <translation>核心程序啟動後立即退出</translation>
        </message>
        <message id="singbox.start_failed">
            <source>singbox.start_failed</source>
            <translation>sing-box 啟動失敗，請稍後重試</translation>
        </message>
        <message id="singbox.start_failed_detail">
            <source>singbox.start_failed_detail</source>
            <translation>sing-box 啟動失敗：%1</translation>
        </message>
        <message id="singbox.system_proxy_failed">
            <source>singbox.system_proxy_failed</source>
            <translation>無法設定系統代理</translation>
        </message>
        <message id="singbox.unknown_error">
            <source>singbox.unknown_error</source>
            <translation>未知錯誤</translation>
        </message>
        <message id="tab.home">
            <source>tab.home</source>
            <translation>首頁</translation>
        </message>
        <message id="tab.purchase">
            <source>tab.purchase</source>
            <translation>購買</translation>
        </message>
        <message id="tab.settings">
            <source>tab.settings</source>
            <translation>設定</translation>
        </message>
        <message id="tray.enhanced_mode">
            <source>tray.enhanced_mode</source>
            <translation>增強模式</translation>
        </message>
        <message id="tray.node_submenu">
            <source>tray.node_submenu</source>
            <translation>切換節點</translation>
        </message>
        <message id="tray.quit">
            <source>tray.quit</source>
            <translation>退出</translation>
        </message>
        <message id="tray.show_window">
            <source>tray.show_window</source>
            <translation>顯示主視窗</translation>
        </message>
        <message id="tray.system_proxy">
            <source>tray.system_proxy</source>
            <translation>系統代理</translation>
        </message>
    </context>
</TS>
