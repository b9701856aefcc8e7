<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Ovelin</name>
        <message id="app.connecting_server">
            <source>app.connecting_server</source>
            <translation>サーバーに接続しています…</translation>
        </message>
        <message id="app.initializing">
            <source>app.initializing</source>
            <translation>初期化しています…</translation>
        </message>
        <message id="app.preparing_engine">
            <source>app.preparing_engine</source>
            <translation>エンジンを準備しています…</translation>
        </message>
        <message id="app.server_unreachable">
            <source>app.server_unreachable</source>
            <translation>サーバーに接続できません</translation>
        </message>
        <message id="app.startup_failed">
            <source>app.startup_failed</source>
            <translation>起動に失敗しました。再試行してください</translation>
        </message>
        <message id="app.verifying_account">
            <source>app.verifying_account</source>
            <translation>アカウントを確認しています…</translation>
        </message>
        <message id="common.last_update">
            <source>common.last_update</source>
            <translation>最終更新 %1</translation>
        </message>
        <message id="common.no_more">
            <source>common.no_more</source>
            <translation>これ以上ありません</translation>
        </message>
        <message id="common.pull_refresh">
            <source>common.pull_refresh</source>
            <translation>引っ張って更新</translation>
        </message>
        <message id="common.refresh_done">
            <source>common.refresh_done</source>
            <translation>更新しました</translation>
        </message>
        <message id="common.refresh_failed">
            <source>common.refresh_failed</source>
            <translation>更新に失敗しました</translation>
        </message>
        <message id="common.refreshing">
            <source>common.refreshing</source>
            <translation>更新中…</translation>
        </message>
        <message id="common.release_refresh">
            <source>common.release_refresh</source>
            <translation>離すと更新</translation>
        </message>
        <message id="common.retry">
            <source>common.retry</source>
            <translation>再試行</translation>
        </message>
        <message id="error_page.close_app">
            <source>error_page.close_app</source>
            <translation>アプリを終了</translation>
        </message>
        <message id="error_page.contact_support">
            <source>error_page.contact_support</source>
            <translation>サポートに連絡</translation>
        </message>
        <message id="error_page.copy_log">
            <source>error_page.copy_log</source>
            <translation>ログをコピー</translation>
        </message>
        <message id="error_page.log_copied">
            <source>error_page.log_copied</source>
            <translation>ログをクリップボードにコピーしました</translation>
        </message>
        <message id="error_page.no_log">
            <source>error_page.no_log</source>
            <translation>ログはまだありません</translation>
        </message>
        <message id="error_page.tip_browser">
            <source>error_page.tip_browser</source>
            <translation>ブラウザで任意のサイトを開いて接続を確認してください</translation>
        </message>
        <message id="error_page.tip_contact">
            <source>error_page.tip_contact</source>
            <translation>それでも接続できない場合はサポートにお問い合わせください</translation>
        </message>
        <message id="error_page.tip_vpn">
            <source>error_page.tip_vpn</source>
            <translation>他の VPN やプロキシソフトをオフにして再試行してください</translation>
        </message>
        <message id="error_page.tip_wifi">
            <source>error_page.tip_wifi</source>
            <translation>Wi-Fi またはネットワーク接続を確認してください</translation>
        </message>
        <message id="error_page.title">
            <source>error_page.title</source>
            <translation>接続に失敗しました</translation>
        </message>
        <message id="error_page.try_following">
            <source>error_page.try_following</source>
            <translation>次の方法をお試しください：</translation>
        </message>
        <message id="purchase.deposit">
            <source>purchase.deposit</source>
            <translation>チャージ</translation>
        </message>
        <message id="purchase.half_yearly">
            <source>purchase.half_yearly</source>
            <translation>6か月</translation>
        </message>
        <message id="purchase.monthly">
            <source>purchase.monthly</source>
            <translation>月額</translation>
        </message>
        <message id="purchase.one_time">
            <source>purchase.one_time</source>
            <translation>買い切り</translation>
        </message>
        <message id="purchase.quarterly">
            <source>purchase.quarterly</source>
            <translation>3か月</translation>
        </message>
        <message id="purchase.reset_traffic">
            <source>purchase.reset_traffic</source>
            <translation>通信量リセット</translation>
        </message>
        <message id="purchase.three_years">
            <source>purchase.three_years</source>
            <translation>3年</translation>
        </message>
        <message id="purchase.two_years">
            <source>purchase.two_years</source>
            <translation>2年</translation>
        </message>
        <message id="purchase.yearly">
            <source>purchase.yearly</source>
            <translation>年額</translation>
        </message>
        <message id="singbox.auth_cancelled">
            <source>singbox.auth_cancelled</source>
            <translation>認証がキャンセルされました。拡張モードの起動には管理者権限が必要です。</translation>
        </message>
        <message id="singbox.binary_missing">
            <source>singbox.binary_missing</source>
            <translation>sing-box の起動に失敗しました：コアプログラムが見つかりません。クライアントを再インストールしてください。</translation>
        </message>
        <message id="singbox.binary_not_found">
            <source>singbox.binary_not_found</source>
            <translation>コアプログラムが見つかりません（試行：%1）</translation>
        </message>
        <message id="singbox.install_permission_failed">
            <source>singbox.install_permission_failed</source>
            <translation>コアプログラムをインストールできません。ファイルの権限を確認してください。</translation>
        </message>
        <message id="singbox.process_exited_early">
            <source>singbox.process_exited_early</source>
            <translation>コアプロセスが起動直後に終了しました</translation>
        </message>
        <message id="singbox.start_failed">
            <source>singbox.start_failed</source>
            <translation>sing-box の起動に失敗しました。しばらくしてから再試行してください。</translation>
        </message>
        <message id="singbox.start_failed_detail">
            <source>singbox.start_failed_detail</source>
            <translation>sing-box の起動に失敗しました：%1</translation>
        </message>
        <message id="singbox.system_proxy_failed">
            <source>singbox.system_proxy_failed</source>
            <translation>システムプロキシを変更できませんでした</translation>
        </message>
        <message id="singbox.unknown_error">
            <source>singbox.unknown_error</source>
            <translation>不明なエラー</translation>
        </message>
        <message id="tab.home">
            <source>tab.home</source>
            <translation>ホーム</translation>
        </message>
        <message id="tab.purchase">
            <source>tab.purchase</source>
            <translation>購入</translation>
        </message>
        <message id="tab.settings">
            <source>tab.settings</source>
            <translation>設定</translation>
        </message>
        <message id="tray.enhanced_mode">
            <source>tray.enhanced_mode</source>
            <translation>拡張モード</translation>
        </message>
        <message id="tray.node_submenu">
            <source>tray.node_submenu</source>
            <translation>ノードを切り替え</translation>
        </message>
        <message id="tray.quit">
            <source>tray.quit</source>
            <translation>終了</translation>
        </message>
        <message id="tray.show_window">
            <source>tray.show_window</source>
            <translation>ウィンドウを表示</translation>
        </message>
        <message id="tray.system_proxy">
            <source>tray.system_proxy</source>
            <translation>システムプロキシ</translation>
        </message>
    </context>
</TS>
