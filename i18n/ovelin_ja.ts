<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Ovelin</name>
        <message id="a11y.back">
            <source>a11y.back</source>
            <translation>戻る</translation>
        </message>
        <message id="a11y.busy">
            <source>a11y.busy</source>
            <translation>お待ちください</translation>
        </message>
        <message id="a11y.close">
            <source>a11y.close</source>
            <translation>閉じる</translation>
        </message>
        <message id="a11y.copy">
            <source>a11y.copy</source>
            <translation>コピー</translation>
        </message>
        <message id="a11y.email_domains">
            <source>a11y.email_domains</source>
            <translation>メールのドメインを選択</translation>
        </message>
        <message id="a11y.hide_password">
            <source>a11y.hide_password</source>
            <translation>パスワードを隠す</translation>
        </message>
        <message id="a11y.latency_ms">
            <source>a11y.latency_ms</source>
            <translation>遅延 %1 ミリ秒</translation>
        </message>
        <message id="a11y.latency_untested">
            <source>a11y.latency_untested</source>
            <translation>遅延の結果なし</translation>
        </message>
        <message id="a11y.node_count">
            <source>a11y.node_count</source>
            <translation>%1 個のノード</translation>
        </message>
        <message id="a11y.node_list">
            <source>a11y.node_list</source>
            <translation>ノード一覧</translation>
        </message>
        <message id="a11y.page_of">
            <source>a11y.page_of</source>
            <translation>%1 / %2 件</translation>
        </message>
        <message id="a11y.refresh_subscription">
            <source>a11y.refresh_subscription</source>
            <translation>サブスクリプションを更新</translation>
        </message>
        <message id="a11y.selected">
            <source>a11y.selected</source>
            <translation>選択中</translation>
        </message>
        <message id="a11y.show_password">
            <source>a11y.show_password</source>
            <translation>パスワードを表示</translation>
        </message>
        <message id="a11y.tab_bar">
            <source>a11y.tab_bar</source>
            <translation>ページ</translation>
        </message>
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
        <message id="auth.code_hint">
            <source>auth.code_hint</source>
            <translation>メールの認証コード</translation>
        </message>
        <message id="auth.code_sent">
            <source>auth.code_sent</source>
            <translation>コードを送信しました。メールをご確認ください</translation>
        </message>
        <message id="auth.confirm_password_hint">
            <source>auth.confirm_password_hint</source>
            <translation>パスワード（確認）</translation>
        </message>
        <message id="auth.email">
            <source>auth.email</source>
            <translation>メールアドレス</translation>
        </message>
        <message id="auth.email_first">
            <source>auth.email_first</source>
            <translation>先にメールアドレスを入力してください</translation>
        </message>
        <message id="auth.email_hint">
            <source>auth.email_hint</source>
            <translation>メールアドレス</translation>
        </message>
        <message id="auth.enter_email_password">
            <source>auth.enter_email_password</source>
            <translation>メールアドレスとパスワードを入力してください</translation>
        </message>
        <message id="auth.fill_all_fields">
            <source>auth.fill_all_fields</source>
            <translation>すべての項目を入力してください</translation>
        </message>
        <message id="auth.forgot_password_question">
            <source>auth.forgot_password_question</source>
            <translation>パスワードをお忘れですか？</translation>
        </message>
        <message id="auth.invite_code">
            <source>auth.invite_code</source>
            <translation>招待コード（任意）</translation>
        </message>
        <message id="auth.invite_code_required">
            <source>auth.invite_code_required</source>
            <translation>招待コード（必須）</translation>
        </message>
        <message id="auth.login_button">
            <source>auth.login_button</source>
            <translation>ログイン</translation>
        </message>
        <message id="auth.login_check_credentials">
            <source>auth.login_check_credentials</source>
            <translation>ログインに失敗しました。メールアドレスとパスワードを確認してください</translation>
        </message>
        <message id="auth.login_subtitle">
            <source>auth.login_subtitle</source>
            <translation>続行するにはアカウントにログインしてください</translation>
        </message>
        <message id="auth.login_title">
            <source>auth.login_title</source>
            <translation>%1 へようこそ</translation>
        </message>
        <message id="auth.logout">
            <source>auth.logout</source>
            <translation>ログアウト</translation>
        </message>
        <message id="auth.new_password_hint">
            <source>auth.new_password_hint</source>
            <translation>パスワードを設定</translation>
        </message>
        <message id="auth.no_account_question">
            <source>auth.no_account_question</source>
            <translation>アカウントがない場合は登録</translation>
        </message>
        <message id="auth.password_hint">
            <source>auth.password_hint</source>
            <translation>パスワード</translation>
        </message>
        <message id="auth.password_mismatch">
            <source>auth.password_mismatch</source>
            <translation>パスワードが一致しません</translation>
        </message>
        <message id="auth.password_reset_ok">
            <source>auth.password_reset_ok</source>
            <translation>パスワードを再設定しました。新しいパスワードでログインしてください</translation>
        </message>
        <message id="auth.register_button">
            <source>auth.register_button</source>
            <translation>登録</translation>
        </message>
        <message id="auth.register_retry">
            <source>auth.register_retry</source>
            <translation>登録に失敗しました。後でもう一度お試しください</translation>
        </message>
        <message id="auth.register_subtitle">
            <source>auth.register_subtitle</source>
            <translation>以下の情報を入力して登録してください</translation>
        </message>
        <message id="auth.register_success">
            <source>auth.register_success</source>
            <translation>登録しました。ログインしてください</translation>
        </message>
        <message id="auth.register_title">
            <source>auth.register_title</source>
            <translation>アカウント作成</translation>
        </message>
        <message id="auth.reset_button">
            <source>auth.reset_button</source>
            <translation>再設定する</translation>
        </message>
        <message id="auth.reset_password">
            <source>auth.reset_password</source>
            <translation>パスワードの再設定</translation>
        </message>
        <message id="auth.reset_retry">
            <source>auth.reset_retry</source>
            <translation>再設定に失敗しました。後でもう一度お試しください</translation>
        </message>
        <message id="auth.reset_subtitle">
            <source>auth.reset_subtitle</source>
            <translation>メールに届くコードで新しいパスワードを設定します</translation>
        </message>
        <message id="auth.send_code">
            <source>auth.send_code</source>
            <translation>コード送信</translation>
        </message>
        <message id="auth.send_code_failed">
            <source>auth.send_code_failed</source>
            <translation>コードを送信できませんでした。後でもう一度お試しください</translation>
        </message>
        <message id="auth.username_hint">
            <source>auth.username_hint</source>
            <translation>メールのユーザー名</translation>
        </message>
        <message id="chat.engine_stopped">
            <source>chat.engine_stopped</source>
            <translation>Web ビューが予期せず終了しました</translation>
        </message>
        <message id="chat.engine_unavailable">
            <source>chat.engine_unavailable</source>
            <translation>Web ビューを起動できませんでした</translation>
        </message>
        <message id="common.cancel">
            <source>common.cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message id="common.close">
            <source>common.close</source>
            <translation>閉じる</translation>
        </message>
        <message id="common.confirm">
            <source>common.confirm</source>
            <translation>確認</translation>
        </message>
        <message id="common.copy">
            <source>common.copy</source>
            <translation>コピーしました</translation>
        </message>
        <message id="common.disabled">
            <source>common.disabled</source>
            <translation>オフ</translation>
        </message>
        <message id="common.enabled">
            <source>common.enabled</source>
            <translation>オン</translation>
        </message>
        <message id="common.last_update">
            <source>common.last_update</source>
            <translation>最終更新 %1</translation>
        </message>
        <message id="common.load_failed">
            <source>common.load_failed</source>
            <translation>読み込みに失敗しました</translation>
        </message>
        <message id="common.loading">
            <source>common.loading</source>
            <translation>読み込み中…</translation>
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
        <message id="common.submit_failed">
            <source>common.submit_failed</source>
            <translation>送信に失敗しました</translation>
        </message>
        <message id="deposit.action">
            <source>deposit.action</source>
            <translation>チャージ</translation>
        </message>
        <message id="deposit.actual_received">
            <source>deposit.actual_received</source>
            <translation>実際の入金額</translation>
        </message>
        <message id="deposit.amount_hint">
            <source>deposit.amount_hint</source>
            <translation>1〜1000 の整数</translation>
        </message>
        <message id="deposit.amount_label">
            <source>deposit.amount_label</source>
            <translation>チャージ金額</translation>
        </message>
        <message id="deposit.amount_max">
            <source>deposit.amount_max</source>
            <translation>チャージは ¥1000 までです</translation>
        </message>
        <message id="deposit.amount_min">
            <source>deposit.amount_min</source>
            <translation>チャージは ¥1 以上です</translation>
        </message>
        <message id="deposit.amount_range">
            <source>deposit.amount_range</source>
            <translation>1 回 ¥1〜¥1000、整数のみ</translation>
        </message>
        <message id="deposit.amount_step">
            <source>deposit.amount_step</source>
            <translation>金額</translation>
        </message>
        <message id="deposit.bonus_amount">
            <source>deposit.bonus_amount</source>
            <translation>ボーナス</translation>
        </message>
        <message id="deposit.custom_amount">
            <source>deposit.custom_amount</source>
            <translation>金額を入力</translation>
        </message>
        <message id="deposit.title">
            <source>deposit.title</source>
            <translation>残高チャージ</translation>
        </message>
        <message id="deposit.whole_yuan_only">
            <source>deposit.whole_yuan_only</source>
            <translation>元単位の整数で入力してください</translation>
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
        <message id="home.active">
            <source>home.active</source>
            <translation>利用中</translation>
        </message>
        <message id="home.admin_required">
            <source>home.admin_required</source>
            <translation>拡張モードには管理者権限が必要です。認証の確認で許可してから再度お試しください。</translation>
        </message>
        <message id="home.already_purchased">
            <source>home.already_purchased</source>
            <translation>購入済み</translation>
        </message>
        <message id="home.auto_select">
            <source>home.auto_select</source>
            <translation>自動選択</translation>
        </message>
        <message id="home.buy_now">
            <source>home.buy_now</source>
            <translation>今すぐ購入</translation>
        </message>
        <message id="home.buy_to_start">
            <source>home.buy_to_start</source>
            <translation>プランを購入して利用を開始</translation>
        </message>
        <message id="home.core_gave_up">
            <source>home.core_gave_up</source>
            <translation>コアが停止を繰り返しています（%1）。自動再起動を停止しました。</translation>
        </message>
        <message id="home.core_problem">
            <source>home.core_problem</source>
            <translation>コアが動作していません</translation>
        </message>
        <message id="home.core_stopped">
            <source>home.core_stopped</source>
            <translation>コアが停止しました（%1）。再起動しています…</translation>
        </message>
        <message id="home.current_plan">
            <source>home.current_plan</source>
            <translation>現在のプラン</translation>
        </message>
        <message id="home.days_unit">
            <source>home.days_unit</source>
            <translation>日</translation>
        </message>
        <message id="home.enhanced_mode">
            <source>home.enhanced_mode</source>
            <translation>拡張モード</translation>
        </message>
        <message id="home.expire_date">
            <source>home.expire_date</source>
            <translation>%1 まで</translation>
        </message>
        <message id="home.expired_date">
            <source>home.expired_date</source>
            <translation>%1 に期限切れ</translation>
        </message>
        <message id="home.fetch_subscribe_failed">
            <source>home.fetch_subscribe_failed</source>
            <translation>サブスクリプション情報を取得できませんでした</translation>
        </message>
        <message id="home.fetching_nodes">
            <source>home.fetching_nodes</source>
            <translation>ノードを取得中…</translation>
        </message>
        <message id="home.load_failed_retry">
            <source>home.load_failed_retry</source>
            <translation>読み込みに失敗しました。タップして再試行</translation>
        </message>
        <message id="home.no_subscription">
            <source>home.no_subscription</source>
            <translation>サブスクリプションなし</translation>
        </message>
        <message id="home.node_line">
            <source>home.node_line</source>
            <translation>現在のノード</translation>
        </message>
        <message id="home.node_offline">
            <source>home.node_offline</source>
            <translation>オフライン</translation>
        </message>
        <message id="home.node_rate_a11y">
            <source>home.node_rate_a11y</source>
            <translation>トラフィック倍率 %1</translation>
        </message>
        <message id="home.node_search">
            <source>home.node_search</source>
            <translation>ノードを検索</translation>
        </message>
        <message id="home.node_search_clear">
            <source>home.node_search_clear</source>
            <translation>検索をクリア</translation>
        </message>
        <message id="home.node_search_empty">
            <source>home.node_search_empty</source>
            <translation>一致するノードはありません</translation>
        </message>
        <message id="home.node_sort">
            <source>home.node_sort</source>
            <translation>並べ替え</translation>
        </message>
        <message id="home.node_sort_fastest">
            <source>home.node_sort_fastest</source>
            <translation>速い順</translation>
        </message>
        <message id="home.node_sort_panel">
            <source>home.node_sort_panel</source>
            <translation>パネル順</translation>
        </message>
        <message id="home.preparing">
            <source>home.preparing</source>
            <translation>準備中…</translation>
        </message>
        <message id="home.renew_plan">
            <source>home.renew_plan</source>
            <translation>プランを更新</translation>
        </message>
        <message id="home.reset_traffic">
            <source>home.reset_traffic</source>
            <translation>データをリセット</translation>
        </message>
        <message id="home.select_node">
            <source>home.select_node</source>
            <translation>ノードを選択</translation>
        </message>
        <message id="home.speed_test">
            <source>home.speed_test</source>
            <translation>速度テスト</translation>
        </message>
        <message id="home.starting">
            <source>home.starting</source>
            <translation>起動中…</translation>
        </message>
        <message id="home.system_proxy">
            <source>home.system_proxy</source>
            <translation>システムプロキシ</translation>
        </message>
        <message id="home.toggle_failed">
            <source>home.toggle_failed</source>
            <translation>拡張モードを切り替えられませんでした。しばらくしてから再度お試しください。</translation>
        </message>
        <message id="home.traffic_usage">
            <source>home.traffic_usage</source>
            <translation>データ使用量</translation>
        </message>
        <message id="home.unknown_plan">
            <source>home.unknown_plan</source>
            <translation>不明なプラン</translation>
        </message>
        <message id="home.unlimited">
            <source>home.unlimited</source>
            <translation>無期限</translation>
        </message>
        <message id="invite.commission_balance">
            <source>invite.commission_balance</source>
            <translation>コミッション残高</translation>
        </message>
        <message id="invite.commission_detail">
            <source>invite.commission_detail</source>
            <translation>コミッション履歴</translation>
        </message>
        <message id="invite.commission_rate">
            <source>invite.commission_rate</source>
            <translation>コミッション率</translation>
        </message>
        <message id="invite.confirm_withdraw">
            <source>invite.confirm_withdraw</source>
            <translation>出金を申請</translation>
        </message>
        <message id="invite.confirming">
            <source>invite.confirming</source>
            <translation>確認中</translation>
        </message>
        <message id="invite.copy_code">
            <source>invite.copy_code</source>
            <translation>コードをコピー</translation>
        </message>
        <message id="invite.enter_withdraw_account">
            <source>invite.enter_withdraw_account</source>
            <translation>出金先のアカウント</translation>
        </message>
        <message id="invite.generate">
            <source>invite.generate</source>
            <translation>コードを作成</translation>
        </message>
        <message id="invite.generate_failed">
            <source>invite.generate_failed</source>
            <translation>コードを作成できませんでした</translation>
        </message>
        <message id="invite.invite_code">
            <source>invite.invite_code</source>
            <translation>招待コード</translation>
        </message>
        <message id="invite.invited_users">
            <source>invite.invited_users</source>
            <translation>招待した人数</translation>
        </message>
        <message id="invite.link_copied">
            <source>invite.link_copied</source>
            <translation>コードをコピーしました</translation>
        </message>
        <message id="invite.no_code_hint">
            <source>invite.no_code_hint</source>
            <translation>招待コードはまだありません。右のボタンで作成できます</translation>
        </message>
        <message id="invite.title">
            <source>invite.title</source>
            <translation>友達を招待</translation>
        </message>
        <message id="invite.total_commission">
            <source>invite.total_commission</source>
            <translation>累計コミッション</translation>
        </message>
        <message id="invite.transfer">
            <source>invite.transfer</source>
            <translation>残高へ振替</translation>
        </message>
        <message id="invite.transfer_amount">
            <source>invite.transfer_amount</source>
            <translation>コミッション残高以下の整数を入力してください</translation>
        </message>
        <message id="invite.transfer_failed">
            <source>invite.transfer_failed</source>
            <translation>振替に失敗しました</translation>
        </message>
        <message id="invite.transfer_success">
            <source>invite.transfer_success</source>
            <translation>残高へ振り替えました</translation>
        </message>
        <message id="invite.withdraw">
            <source>invite.withdraw</source>
            <translation>出金</translation>
        </message>
        <message id="invite.withdraw_amount">
            <source>invite.withdraw_amount</source>
            <translation>出金方法を選び、アカウントを入力してください</translation>
        </message>
        <message id="invite.withdraw_closed">
            <source>invite.withdraw_closed</source>
            <translation>現在、出金はご利用いただけません</translation>
        </message>
        <message id="invite.withdraw_success">
            <source>invite.withdraw_success</source>
            <translation>出金を申請しました</translation>
        </message>
        <message id="network.operation_failed">
            <source>network.operation_failed</source>
            <translation>操作に失敗しました。後でもう一度お試しください</translation>
        </message>
        <message id="network.timeout">
            <source>network.timeout</source>
            <translation>リクエストがタイムアウトしました。ネットワークを確認して再度お試しください。</translation>
        </message>
        <message id="network.unreachable">
            <source>network.unreachable</source>
            <translation>サーバーに接続できません。ネットワーク接続を確認してください。</translation>
        </message>
        <message id="notify.expired_body">
            <source>notify.expired_body</source>
            <translation>更新すると引き続き使えます。</translation>
        </message>
        <message id="notify.expired_title">
            <source>notify.expired_title</source>
            <translation>プランの期限が切れました</translation>
        </message>
        <message id="notify.expiry_body_day">
            <source>notify.expiry_body_day</source>
            <translation>プランは 1 日以内に期限切れになります。更新すると引き続き使えます。</translation>
        </message>
        <message id="notify.expiry_body_days">
            <source>notify.expiry_body_days</source>
            <translation>プランは %1 日以内に期限切れになります。更新すると引き続き使えます。</translation>
        </message>
        <message id="notify.expiry_title">
            <source>notify.expiry_title</source>
            <translation>プランの期限が近づいています</translation>
        </message>
        <message id="notify.open_purchase">
            <source>notify.open_purchase</source>
            <translation>更新する</translation>
        </message>
        <message id="notify.traffic_body">
            <source>notify.traffic_body</source>
            <translation>プランの通信量の %1% を使用しました。</translation>
        </message>
        <message id="notify.traffic_title">
            <source>notify.traffic_title</source>
            <translation>通信量が残りわずかです</translation>
        </message>
        <message id="orders.cancel_order">
            <source>orders.cancel_order</source>
            <translation>注文をキャンセル</translation>
        </message>
        <message id="orders.no_orders">
            <source>orders.no_orders</source>
            <translation>注文はまだありません</translation>
        </message>
        <message id="orders.order_detail">
            <source>orders.order_detail</source>
            <translation>注文の詳細</translation>
        </message>
        <message id="orders.order_no">
            <source>orders.order_no</source>
            <translation>注文番号</translation>
        </message>
        <message id="orders.pay_order">
            <source>orders.pay_order</source>
            <translation>支払う</translation>
        </message>
        <message id="orders.status_cancelled">
            <source>orders.status_cancelled</source>
            <translation>キャンセル済み</translation>
        </message>
        <message id="orders.status_credited">
            <source>orders.status_credited</source>
            <translation>充当済み</translation>
        </message>
        <message id="orders.status_paid">
            <source>orders.status_paid</source>
            <translation>支払い済み</translation>
        </message>
        <message id="orders.status_pending">
            <source>orders.status_pending</source>
            <translation>未払い</translation>
        </message>
        <message id="orders.title">
            <source>orders.title</source>
            <translation>注文履歴</translation>
        </message>
        <message id="purchase.actual_amount">
            <source>purchase.actual_amount</source>
            <translation>お支払い金額</translation>
        </message>
        <message id="purchase.balance_deduct">
            <source>purchase.balance_deduct</source>
            <translation>残高から差し引き</translation>
        </message>
        <message id="purchase.billing_period">
            <source>purchase.billing_period</source>
            <translation>支払い周期</translation>
        </message>
        <message id="purchase.confirm_pay_title">
            <source>purchase.confirm_pay_title</source>
            <translation>支払いの確認</translation>
        </message>
        <message id="purchase.cost_detail">
            <source>purchase.cost_detail</source>
            <translation>料金の内訳</translation>
        </message>
        <message id="purchase.coupon">
            <source>purchase.coupon</source>
            <translation>クーポン</translation>
        </message>
        <message id="purchase.coupon_cleared">
            <source>purchase.coupon_cleared</source>
            <translation>この周期にはクーポンを使えないため外しました</translation>
        </message>
        <message id="purchase.coupon_hint">
            <source>purchase.coupon_hint</source>
            <translation>クーポンコードを入力</translation>
        </message>
        <message id="purchase.coupon_invalid">
            <source>purchase.coupon_invalid</source>
            <translation>無効なクーポンです</translation>
        </message>
        <message id="purchase.coupon_not_applicable">
            <source>purchase.coupon_not_applicable</source>
            <translation>このクーポンは選んだ周期に使えません</translation>
        </message>
        <message id="purchase.deposit">
            <source>purchase.deposit</source>
            <translation>チャージ</translation>
        </message>
        <message id="purchase.discount">
            <source>purchase.discount</source>
            <translation>割引</translation>
        </message>
        <message id="purchase.fee">
            <source>purchase.fee</source>
            <translation>手数料</translation>
        </message>
        <message id="purchase.fee_amount">
            <source>purchase.fee_amount</source>
            <translation>手数料 %1</translation>
        </message>
        <message id="purchase.fetch_failed">
            <source>purchase.fetch_failed</source>
            <translation>プランを読み込めませんでした</translation>
        </message>
        <message id="purchase.free">
            <source>purchase.free</source>
            <translation>無料</translation>
        </message>
        <message id="purchase.from_price">
            <source>purchase.from_price</source>
            <translation>%1 から</translation>
        </message>
        <message id="purchase.half_yearly">
            <source>purchase.half_yearly</source>
            <translation>6か月</translation>
        </message>
        <message id="purchase.includes_fee">
            <source>purchase.includes_fee</source>
            <translation>手数料 %1 を含みます</translation>
        </message>
        <message id="purchase.method_not_supported">
            <source>purchase.method_not_supported</source>
            <translation>この支払い方法はここでは開けません。別の方法を選んでください</translation>
        </message>
        <message id="purchase.monthly">
            <source>purchase.monthly</source>
            <translation>月額</translation>
        </message>
        <message id="purchase.no_payment_method">
            <source>purchase.no_payment_method</source>
            <translation>利用できる支払い方法がありません</translation>
        </message>
        <message id="purchase.no_plans">
            <source>purchase.no_plans</source>
            <translation>購入できるプランはありません</translation>
        </message>
        <message id="purchase.one_time">
            <source>purchase.one_time</source>
            <translation>買い切り</translation>
        </message>
        <message id="purchase.order_amount">
            <source>purchase.order_amount</source>
            <translation>注文金額</translation>
        </message>
        <message id="purchase.order_failed">
            <source>purchase.order_failed</source>
            <translation>注文を作成できませんでした</translation>
        </message>
        <message id="purchase.order_info">
            <source>purchase.order_info</source>
            <translation>注文情報</translation>
        </message>
        <message id="purchase.pay_failed">
            <source>purchase.pay_failed</source>
            <translation>支払いに失敗しました</translation>
        </message>
        <message id="purchase.pay_now">
            <source>purchase.pay_now</source>
            <translation>%1 を支払う</translation>
        </message>
        <message id="purchase.pay_success">
            <source>purchase.pay_success</source>
            <translation>支払いが完了しました</translation>
        </message>
        <message id="purchase.payment_method">
            <source>purchase.payment_method</source>
            <translation>支払い方法</translation>
        </message>
        <message id="purchase.plan_amount">
            <source>purchase.plan_amount</source>
            <translation>プラン料金</translation>
        </message>
        <message id="purchase.plan_balance_deduct">
            <source>purchase.plan_balance_deduct</source>
            <translation>現在のプランからの充当</translation>
        </message>
        <message id="purchase.plan_info">
            <source>purchase.plan_info</source>
            <translation>プラン情報</translation>
        </message>
        <message id="purchase.pull_retry">
            <source>purchase.pull_retry</source>
            <translation>下に引いて再試行</translation>
        </message>
        <message id="purchase.quarterly">
            <source>purchase.quarterly</source>
            <translation>3か月</translation>
        </message>
        <message id="purchase.recurring">
            <source>purchase.recurring</source>
            <translation>定期プラン</translation>
        </message>
        <message id="purchase.refund_amount">
            <source>purchase.refund_amount</source>
            <translation>返金額</translation>
        </message>
        <message id="purchase.refund_to_balance">
            <source>purchase.refund_to_balance</source>
            <translation>残高へ返金</translation>
        </message>
        <message id="purchase.reset_traffic">
            <source>purchase.reset_traffic</source>
            <translation>通信量リセット</translation>
        </message>
        <message id="purchase.submit_order">
            <source>purchase.submit_order</source>
            <translation>注文する</translation>
        </message>
        <message id="purchase.subtitle">
            <source>purchase.subtitle</source>
            <translation>ぴったりのプランを選びましょう</translation>
        </message>
        <message id="purchase.three_years">
            <source>purchase.three_years</source>
            <translation>3年</translation>
        </message>
        <message id="purchase.title">
            <source>purchase.title</source>
            <translation>プランを購入</translation>
        </message>
        <message id="purchase.total">
            <source>purchase.total</source>
            <translation>合計</translation>
        </message>
        <message id="purchase.traffic_pack">
            <source>purchase.traffic_pack</source>
            <translation>データパック</translation>
        </message>
        <message id="purchase.two_years">
            <source>purchase.two_years</source>
            <translation>2年</translation>
        </message>
        <message id="purchase.verify">
            <source>purchase.verify</source>
            <translation>確認</translation>
        </message>
        <message id="purchase.yearly">
            <source>purchase.yearly</source>
            <translation>年額</translation>
        </message>
        <message id="redeem.code_hint">
            <source>redeem.code_hint</source>
            <translation>ギフトカードのコード</translation>
        </message>
        <message id="redeem.error_already_used">
            <source>redeem.error_already_used</source>
            <translation>このギフトカードは使用済みです</translation>
        </message>
        <message id="redeem.error_empty">
            <source>redeem.error_empty</source>
            <translation>コードを入力してください</translation>
        </message>
        <message id="redeem.error_expired">
            <source>redeem.error_expired</source>
            <translation>このギフトカードは期限切れです</translation>
        </message>
        <message id="redeem.error_failed">
            <source>redeem.error_failed</source>
            <translation>引き換えに失敗しました。後でもう一度お試しください</translation>
        </message>
        <message id="redeem.error_limit_reached">
            <source>redeem.error_limit_reached</source>
            <translation>このギフトカードは使用上限に達しました</translation>
        </message>
        <message id="redeem.error_not_exist">
            <source>redeem.error_not_exist</source>
            <translation>このギフトカードは存在しません</translation>
        </message>
        <message id="redeem.error_not_valid">
            <source>redeem.error_not_valid</source>
            <translation>このギフトカードはまだ有効ではありません</translation>
        </message>
        <message id="redeem.reward_balance">
            <source>redeem.reward_balance</source>
            <translation>残高 ¥%1</translation>
        </message>
        <message id="redeem.reward_device_limit">
            <source>redeem.reward_device_limit</source>
            <translation>デバイス %1 台</translation>
        </message>
        <message id="redeem.reward_expire_days">
            <source>redeem.reward_expire_days</source>
            <translation>プラン %1 日</translation>
        </message>
        <message id="redeem.reward_reset">
            <source>redeem.reward_reset</source>
            <translation>通信量リセット</translation>
        </message>
        <message id="redeem.reward_sep">
            <source>redeem.reward_sep</source>
            <translation>、</translation>
        </message>
        <message id="redeem.reward_traffic">
            <source>redeem.reward_traffic</source>
            <translation>通信量 %1</translation>
        </message>
        <message id="redeem.submit">
            <source>redeem.submit</source>
            <translation>引き換える</translation>
        </message>
        <message id="redeem.submitting">
            <source>redeem.submitting</source>
            <translation>引き換え中…</translation>
        </message>
        <message id="redeem.subtitle">
            <source>redeem.subtitle</source>
            <translation>ギフトカードのコードを入力して特典を受け取ります</translation>
        </message>
        <message id="redeem.success_aggregate">
            <source>redeem.success_aggregate</source>
            <translation>引き換え完了：%1</translation>
        </message>
        <message id="redeem.success_balance">
            <source>redeem.success_balance</source>
            <translation>引き換え完了：残高に ¥%1 追加されました</translation>
        </message>
        <message id="redeem.success_duration">
            <source>redeem.success_duration</source>
            <translation>引き換え完了：プランが %1 日延長されました</translation>
        </message>
        <message id="redeem.success_other">
            <source>redeem.success_other</source>
            <translation>引き換え完了 %1</translation>
        </message>
        <message id="redeem.success_plan">
            <source>redeem.success_plan</source>
            <translation>引き換え完了：%1 日間のプランを獲得</translation>
        </message>
        <message id="redeem.success_plan_unlimited">
            <source>redeem.success_plan_unlimited</source>
            <translation>引き換え完了：期限なしのプランを獲得</translation>
        </message>
        <message id="redeem.success_reset">
            <source>redeem.success_reset</source>
            <translation>引き換え完了：データ通信量がリセットされました</translation>
        </message>
        <message id="redeem.success_traffic">
            <source>redeem.success_traffic</source>
            <translation>引き換え完了：%1 のデータ通信量を追加</translation>
        </message>
        <message id="redeem.title">
            <source>redeem.title</source>
            <translation>ギフトカードを引き換え</translation>
        </message>
        <message id="settings.account_info">
            <source>settings.account_info</source>
            <translation>アカウント情報</translation>
        </message>
        <message id="settings.advanced">
            <source>settings.advanced</source>
            <translation>詳細設定</translation>
        </message>
        <message id="settings.allow_lan_connection">
            <source>settings.allow_lan_connection</source>
            <translation>LAN からの接続を許可</translation>
        </message>
        <message id="settings.allow_lan_desc">
            <source>settings.allow_lan_desc</source>
            <translation>同じネットワークの他の機器がこのプロキシを使えます</translation>
        </message>
        <message id="settings.appearance">
            <source>settings.appearance</source>
            <translation>外観</translation>
        </message>
        <message id="settings.auto_renewal">
            <source>settings.auto_renewal</source>
            <translation>自動更新</translation>
        </message>
        <message id="settings.balance">
            <source>settings.balance</source>
            <translation>残高</translation>
        </message>
        <message id="settings.change_failed">
            <source>settings.change_failed</source>
            <translation>変更できませんでした</translation>
        </message>
        <message id="settings.change_password">
            <source>settings.change_password</source>
            <translation>パスワードを変更</translation>
        </message>
        <message id="settings.check_update">
            <source>settings.check_update</source>
            <translation>アップデートを確認</translation>
        </message>
        <message id="settings.clear_log">
            <source>settings.clear_log</source>
            <translation>ログを消去</translation>
        </message>
        <message id="settings.confirm_change">
            <source>settings.confirm_change</source>
            <translation>変更する</translation>
        </message>
        <message id="settings.confirm_logout">
            <source>settings.confirm_logout</source>
            <translation>ログアウトする</translation>
        </message>
        <message id="settings.confirm_new_password">
            <source>settings.confirm_new_password</source>
            <translation>新しいパスワード（確認）</translation>
        </message>
        <message id="settings.copied_addr">
            <source>settings.copied_addr</source>
            <translation>%1 をコピーしました</translation>
        </message>
        <message id="settings.copy_all">
            <source>settings.copy_all</source>
            <translation>すべてコピー</translation>
        </message>
        <message id="settings.dark">
            <source>settings.dark</source>
            <translation>ダーク</translation>
        </message>
        <message id="settings.debug_log">
            <source>settings.debug_log</source>
            <translation>デバッグログ</translation>
        </message>
        <message id="settings.debug_log_unlocked">
            <source>settings.debug_log_unlocked</source>
            <translation>デバッグログを有効にしました</translation>
        </message>
        <message id="settings.fill_password">
            <source>settings.fill_password</source>
            <translation>現在と新しいパスワードを入力してください</translation>
        </message>
        <message id="settings.follow_system">
            <source>settings.follow_system</source>
            <translation>自動</translation>
        </message>
        <message id="settings.global_mode">
            <source>settings.global_mode</source>
            <translation>全体</translation>
        </message>
        <message id="settings.invite">
            <source>settings.invite</source>
            <translation>友達を招待</translation>
        </message>
        <message id="settings.lan_disabled">
            <source>settings.lan_disabled</source>
            <translation>LAN からの接続をオフにしました</translation>
        </message>
        <message id="settings.lan_enabled">
            <source>settings.lan_enabled</source>
            <translation>LAN からの接続を許可しました</translation>
        </message>
        <message id="settings.language">
            <source>settings.language</source>
            <translation>言語</translation>
        </message>
        <message id="settings.launch_at_login">
            <source>settings.launch_at_login</source>
            <translation>ログイン時に起動して再接続</translation>
        </message>
        <message id="settings.launch_at_login_desc">
            <source>settings.launch_at_login_desc</source>
            <translation>ログイン後に自動で起動し、前回のシステムプロキシ、拡張モード、ノードを復元します</translation>
        </message>
        <message id="settings.launch_at_login_failed">
            <source>settings.launch_at_login_failed</source>
            <translation>ログイン項目を変更できません：%1</translation>
        </message>
        <message id="settings.light">
            <source>settings.light</source>
            <translation>ライト</translation>
        </message>
        <message id="settings.logout_desc">
            <source>settings.logout_desc</source>
            <translation>ログアウトするとプロキシがオフになり接続が切断されます。再度ログインしてください。</translation>
        </message>
        <message id="settings.mixed_port">
            <source>settings.mixed_port</source>
            <translation>ミックスプロキシ</translation>
        </message>
        <message id="settings.mixed_port_desc">
            <source>settings.mixed_port_desc</source>
            <translation>HTTP と SOCKS5 共通のローカルアドレス</translation>
        </message>
        <message id="settings.more_info">
            <source>settings.more_info</source>
            <translation>その他</translation>
        </message>
        <message id="settings.my_orders">
            <source>settings.my_orders</source>
            <translation>注文履歴</translation>
        </message>
        <message id="settings.my_tickets">
            <source>settings.my_tickets</source>
            <translation>サポートチケット</translation>
        </message>
        <message id="settings.new_password">
            <source>settings.new_password</source>
            <translation>新しいパスワード</translation>
        </message>
        <message id="settings.not_running">
            <source>settings.not_running</source>
            <translation>停止中</translation>
        </message>
        <message id="settings.official_website">
            <source>settings.official_website</source>
            <translation>公式サイト</translation>
        </message>
        <message id="settings.old_password">
            <source>settings.old_password</source>
            <translation>現在のパスワード</translation>
        </message>
        <message id="settings.open_failed">
            <source>settings.open_failed</source>
            <translation>サイトを開けませんでした</translation>
        </message>
        <message id="settings.password_changed">
            <source>settings.password_changed</source>
            <translation>パスワードを変更しました</translation>
        </message>
        <message id="settings.password_mismatch">
            <source>settings.password_mismatch</source>
            <translation>新しいパスワードが一致しません</translation>
        </message>
        <message id="settings.password_too_short">
            <source>settings.password_too_short</source>
            <translation>新しいパスワードは 8 文字以上にしてください</translation>
        </message>
        <message id="settings.plan_reminders">
            <source>settings.plan_reminders</source>
            <translation>通信量と期限の通知</translation>
        </message>
        <message id="settings.proxy_port">
            <source>settings.proxy_port</source>
            <translation>プロキシポート</translation>
        </message>
        <message id="settings.proxy_preference">
            <source>settings.proxy_preference</source>
            <translation>プロキシ</translation>
        </message>
        <message id="settings.pull_reload_account">
            <source>settings.pull_reload_account</source>
            <translation>アカウント情報を読み込めませんでした。下に引いて再試行</translation>
        </message>
        <message id="settings.routing_rules">
            <source>settings.routing_rules</source>
            <translation>ルーティング</translation>
        </message>
        <message id="settings.rule_mode">
            <source>settings.rule_mode</source>
            <translation>ルール</translation>
        </message>
        <message id="settings.submitting">
            <source>settings.submitting</source>
            <translation>送信中…</translation>
        </message>
        <message id="settings.subscription_copied">
            <source>settings.subscription_copied</source>
            <translation>購読リンクをコピーしました</translation>
        </message>
        <message id="settings.subscription_copy">
            <source>settings.subscription_copy</source>
            <translation>リンクをコピー</translation>
        </message>
        <message id="settings.subscription_hide">
            <source>settings.subscription_hide</source>
            <translation>隠す</translation>
        </message>
        <message id="settings.subscription_qr">
            <source>settings.subscription_qr</source>
            <translation>スマートフォンに取り込む</translation>
        </message>
        <message id="settings.subscription_qr_a11y">
            <source>settings.subscription_qr_a11y</source>
            <translation>購読リンクの QR コード</translation>
        </message>
        <message id="settings.subscription_reveal">
            <source>settings.subscription_reveal</source>
            <translation>タップして購読 QR コードを表示</translation>
        </message>
        <message id="settings.subscription_warning">
            <source>settings.subscription_warning</source>
            <translation>購読リンクはパスワードと同じです。他人と共有しないでください。</translation>
        </message>
        <message id="settings.subtitle">
            <source>settings.subtitle</source>
            <translation>アカウント・外観・プロキシの設定</translation>
        </message>
        <message id="settings.support">
            <source>settings.support</source>
            <translation>サポートチャット</translation>
        </message>
        <message id="settings.theme_mode">
            <source>settings.theme_mode</source>
            <translation>テーマ</translation>
        </message>
        <message id="settings.title">
            <source>settings.title</source>
            <translation>設定</translation>
        </message>
        <message id="settings.traffic_log">
            <source>settings.traffic_log</source>
            <translation>通信量の履歴</translation>
        </message>
        <message id="settings.webview_load_failed">
            <source>settings.webview_load_failed</source>
            <translation>チャットを読み込めませんでした</translation>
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
        <message id="singbox.config_write_failed">
            <source>singbox.config_write_failed</source>
            <translation>コア設定ファイル %1 を書き込めません</translation>
        </message>
        <message id="singbox.core_exit_code">
            <source>singbox.core_exit_code</source>
            <translation>終了コード %1</translation>
        </message>
        <message id="singbox.core_exit_signal">
            <source>singbox.core_exit_signal</source>
            <translation>シグナル %1</translation>
        </message>
        <message id="singbox.core_not_answering">
            <source>singbox.core_not_answering</source>
            <translation>コアが応答しません</translation>
        </message>
        <message id="singbox.core_not_running">
            <source>singbox.core_not_running</source>
            <translation>スリープ解除またはネットワーク変更後にコアが動作していません</translation>
        </message>
        <message id="singbox.data_folder_failed">
            <source>singbox.data_folder_failed</source>
            <translation>データフォルダー %1 を使用できません：%2</translation>
        </message>
        <message id="singbox.elevation_unavailable">
            <source>singbox.elevation_unavailable</source>
            <translation>拡張モードには管理者権限が必要ですが、システムが権限を求められませんでした。システムの認証コンポーネント（Linux では polkit の pkexec）をインストールまたは有効にしてから再試行するか、当面はシステムプロキシをお使いください。</translation>
        </message>
        <message id="singbox.install_permission_failed">
            <source>singbox.install_permission_failed</source>
            <translation>コアプログラムをインストールできません。ファイルの権限を確認してください。</translation>
        </message>
        <message id="singbox.parse_failed">
            <source>singbox.parse_failed</source>
            <translation>サブスクリプションデータを解析できませんでした</translation>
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
        <message id="ticket.attach_diagnostics">
            <source>ticket.attach_diagnostics</source>
            <translation>診断情報を添付</translation>
        </message>
        <message id="ticket.close_failed">
            <source>ticket.close_failed</source>
            <translation>クローズに失敗しました</translation>
        </message>
        <message id="ticket.content">
            <source>ticket.content</source>
            <translation>お問い合わせ内容</translation>
        </message>
        <message id="ticket.create">
            <source>ticket.create</source>
            <translation>新規お問い合わせ</translation>
        </message>
        <message id="ticket.diagnostics_hint">
            <source>ticket.diagnostics_hint</source>
            <translation>以下の内容が最初のメッセージに追加されます。トークン、パスワード、メール、IP アドレスは削除済みです。</translation>
        </message>
        <message id="ticket.no_tickets">
            <source>ticket.no_tickets</source>
            <translation>お問い合わせはありません</translation>
        </message>
        <message id="ticket.reply">
            <source>ticket.reply</source>
            <translation>返信を入力</translation>
        </message>
        <message id="ticket.send">
            <source>ticket.send</source>
            <translation>送信</translation>
        </message>
        <message id="ticket.send_failed">
            <source>ticket.send_failed</source>
            <translation>送信に失敗しました</translation>
        </message>
        <message id="ticket.status_closed">
            <source>ticket.status_closed</source>
            <translation>クローズ済み</translation>
        </message>
        <message id="ticket.status_open">
            <source>ticket.status_open</source>
            <translation>返信待ち</translation>
        </message>
        <message id="ticket.status_replied">
            <source>ticket.status_replied</source>
            <translation>返信済み</translation>
        </message>
        <message id="ticket.subject">
            <source>ticket.subject</source>
            <translation>件名</translation>
        </message>
        <message id="ticket.submit">
            <source>ticket.submit</source>
            <translation>お問い合わせを送信しました</translation>
        </message>
        <message id="ticket.title">
            <source>ticket.title</source>
            <translation>お問い合わせ</translation>
        </message>
        <message id="traffic.download">
            <source>traffic.download</source>
            <translation>ダウンロード</translation>
        </message>
        <message id="traffic.expired">
            <source>traffic.expired</source>
            <translation>期限切れ</translation>
        </message>
        <message id="traffic.expiry">
            <source>traffic.expiry</source>
            <translation>有効期限</translation>
        </message>
        <message id="traffic.no_records">
            <source>traffic.no_records</source>
            <translation>通信量の記録はありません</translation>
        </message>
        <message id="traffic.remaining">
            <source>traffic.remaining</source>
            <translation>データ量</translation>
        </message>
        <message id="traffic.reset_in_days">
            <source>traffic.reset_in_days</source>
            <translation>%1 日後にリセット</translation>
        </message>
        <message id="traffic.upload">
            <source>traffic.upload</source>
            <translation>アップロード</translation>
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
        <message id="update.already_latest">
            <source>update.already_latest</source>
            <translation>最新バージョンです</translation>
        </message>
        <message id="update.already_latest_v">
            <source>update.already_latest_v</source>
            <translation>最新バージョンです（%1）</translation>
        </message>
        <message id="update.check_failed">
            <source>update.check_failed</source>
            <translation>更新を確認できませんでした</translation>
        </message>
        <message id="update.check_retry">
            <source>update.check_retry</source>
            <translation>更新を確認できませんでした。しばらくしてからもう一度お試しください</translation>
        </message>
        <message id="update.current_version">
            <source>update.current_version</source>
            <translation>現在のバージョン %1、最新バージョン %2</translation>
        </message>
        <message id="update.go_update">
            <source>update.go_update</source>
            <translation>今すぐ更新</translation>
        </message>
        <message id="update.later">
            <source>update.later</source>
            <translation>後で</translation>
        </message>
        <message id="update.new_version">
            <source>update.new_version</source>
            <translation>新しいバージョンがあります</translation>
        </message>
        <message id="update.no_subscribe_info">
            <source>update.no_subscribe_info</source>
            <translation>サブスクリプション情報がないため、更新を確認できません</translation>
        </message>
    </context>
</TS>
