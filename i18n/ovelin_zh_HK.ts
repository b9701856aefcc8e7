<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_HK">
    <context>
        <name>Ovelin</name>
        <message id="a11y.back">
            <source>a11y.back</source>
            <translation>返回</translation>
        </message>
        <message id="a11y.busy">
            <source>a11y.busy</source>
            <translation>請稍候</translation>
        </message>
        <message id="a11y.close">
            <source>a11y.close</source>
            <translation>關閉</translation>
        </message>
        <message id="a11y.copy">
            <source>a11y.copy</source>
            <translation>複製</translation>
        </message>
        <message id="a11y.email_domains">
            <source>a11y.email_domains</source>
            <translation>選擇郵箱網域</translation>
        </message>
        <message id="a11y.hide_password">
            <source>a11y.hide_password</source>
            <translation>隱藏密碼</translation>
        </message>
        <message id="a11y.latency_ms">
            <source>a11y.latency_ms</source>
            <translation>延遲 %1 毫秒</translation>
        </message>
        <message id="a11y.latency_untested">
            <source>a11y.latency_untested</source>
            <translation>暫無延遲結果</translation>
        </message>
        <message id="a11y.node_count">
            <source>a11y.node_count</source>
            <translation>共 %1 個節點</translation>
        </message>
        <message id="a11y.node_list">
            <source>a11y.node_list</source>
            <translation>節點列表</translation>
        </message>
        <message id="a11y.page_of">
            <source>a11y.page_of</source>
            <translation>第 %1 則，共 %2 則</translation>
        </message>
        <message id="a11y.refresh_subscription">
            <source>a11y.refresh_subscription</source>
            <translation>重新整理訂閱</translation>
        </message>
        <message id="a11y.selected">
            <source>a11y.selected</source>
            <translation>已選中</translation>
        </message>
        <message id="a11y.show_password">
            <source>a11y.show_password</source>
            <translation>顯示密碼</translation>
        </message>
        <message id="a11y.tab_bar">
            <source>a11y.tab_bar</source>
            <translation>頁面</translation>
        </message>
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
        <message id="auth.code_hint">
            <source>auth.code_hint</source>
            <translation>請輸入電郵驗證碼</translation>
        </message>
        <message id="auth.code_sent">
            <source>auth.code_sent</source>
            <translation>驗證碼已發送，請查收電郵</translation>
        </message>
        <message id="auth.confirm_password_hint">
            <source>auth.confirm_password_hint</source>
            <translation>確認密碼</translation>
        </message>
        <message id="auth.email">
            <source>auth.email</source>
            <translation>電郵</translation>
        </message>
        <message id="auth.email_first">
            <source>auth.email_first</source>
            <translation>請先填寫電郵</translation>
        </message>
        <message id="auth.email_hint">
            <source>auth.email_hint</source>
            <translation>電郵地址</translation>
        </message>
        <message id="auth.enter_email_password">
            <source>auth.enter_email_password</source>
            <translation>請輸入電郵和密碼</translation>
        </message>
        <message id="auth.fill_all_fields">
            <source>auth.fill_all_fields</source>
            <translation>請填寫完整資料</translation>
        </message>
        <message id="auth.forgot_password_question">
            <source>auth.forgot_password_question</source>
            <translation>忘記密碼？</translation>
        </message>
        <message id="auth.invite_code">
            <source>auth.invite_code</source>
            <translation>邀請碼（選填）</translation>
        </message>
        <message id="auth.invite_code_required">
            <source>auth.invite_code_required</source>
            <translation>請填寫邀請碼（必填）</translation>
        </message>
        <message id="auth.login_button">
            <source>auth.login_button</source>
            <translation>登入</translation>
        </message>
        <message id="auth.login_check_credentials">
            <source>auth.login_check_credentials</source>
            <translation>登入失敗，請檢查電郵和密碼</translation>
        </message>
        <message id="auth.login_subtitle">
            <source>auth.login_subtitle</source>
            <translation>登入您的帳戶以繼續</translation>
        </message>
        <message id="auth.login_title">
            <source>auth.login_title</source>
            <translation>歡迎使用 %1</translation>
        </message>
        <message id="auth.logout">
            <source>auth.logout</source>
            <translation>登出</translation>
        </message>
        <message id="auth.new_password_hint">
            <source>auth.new_password_hint</source>
            <translation>設定密碼</translation>
        </message>
        <message id="auth.no_account_question">
            <source>auth.no_account_question</source>
            <translation>沒有帳戶？註冊</translation>
        </message>
        <message id="auth.password_hint">
            <source>auth.password_hint</source>
            <translation>密碼</translation>
        </message>
        <message id="auth.password_mismatch">
            <source>auth.password_mismatch</source>
            <translation>兩次輸入的密碼不一致</translation>
        </message>
        <message id="auth.password_reset_ok">
            <source>auth.password_reset_ok</source>
            <translation>密碼已重設，請使用新密碼登入</translation>
        </message>
        <message id="auth.register_button">
            <source>auth.register_button</source>
            <translation>註冊</translation>
        </message>
        <message id="auth.register_retry">
            <source>auth.register_retry</source>
            <translation>註冊失敗，請稍後重試</translation>
        </message>
        <message id="auth.register_subtitle">
            <source>auth.register_subtitle</source>
            <translation>填寫以下資料完成註冊</translation>
        </message>
        <message id="auth.register_success">
            <source>auth.register_success</source>
            <translation>註冊成功，請登入</translation>
        </message>
        <message id="auth.register_title">
            <source>auth.register_title</source>
            <translation>建立帳戶</translation>
        </message>
        <message id="auth.reset_button">
            <source>auth.reset_button</source>
            <translation>重設密碼</translation>
        </message>
        <message id="auth.reset_password">
            <source>auth.reset_password</source>
            <translation>重設密碼</translation>
        </message>
        <message id="auth.reset_retry">
            <source>auth.reset_retry</source>
            <translation>重設失敗，請稍後重試</translation>
        </message>
        <message id="auth.reset_subtitle">
            <source>auth.reset_subtitle</source>
            <translation>透過電郵驗證碼設定新密碼</translation>
        </message>
        <message id="auth.send_code">
            <source>auth.send_code</source>
            <translation>發送驗證碼</translation>
        </message>
        <message id="auth.send_code_failed">
            <source>auth.send_code_failed</source>
            <translation>驗證碼發送失敗，請稍後重試</translation>
        </message>
        <message id="auth.username_hint">
            <source>auth.username_hint</source>
            <translation>電郵用戶名</translation>
        </message>
        <message id="chat.engine_stopped">
            <source>chat.engine_stopped</source>
            <translation>網頁元件意外結束</translation>
        </message>
        <message id="chat.engine_unavailable">
            <source>chat.engine_unavailable</source>
            <translation>無法啟動網頁元件</translation>
        </message>
        <message id="common.cancel">
            <source>common.cancel</source>
            <translation>取消</translation>
        </message>
        <message id="common.close">
            <source>common.close</source>
            <translation>關閉</translation>
        </message>
        <message id="common.confirm">
            <source>common.confirm</source>
            <translation>確認</translation>
        </message>
        <message id="common.copy">
            <source>common.copy</source>
            <translation>已複製</translation>
        </message>
        <message id="common.disabled">
            <source>common.disabled</source>
            <translation>已關閉</translation>
        </message>
        <message id="common.enabled">
            <source>common.enabled</source>
            <translation>已開啟</translation>
        </message>
        <message id="common.last_update">
            <source>common.last_update</source>
            <translation>最後更新：%1</translation>
        </message>
        <message id="common.load_failed">
            <source>common.load_failed</source>
            <translation>載入失敗</translation>
        </message>
        <message id="common.loading">
            <source>common.loading</source>
            <translation>載入中…</translation>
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
        <message id="common.submit_failed">
            <source>common.submit_failed</source>
            <translation>提交失敗</translation>
        </message>
        <message id="deposit.action">
            <source>deposit.action</source>
            <translation>充值</translation>
        </message>
        <message id="deposit.actual_received">
            <source>deposit.actual_received</source>
            <translation>實際到賬</translation>
        </message>
        <message id="deposit.amount_hint">
            <source>deposit.amount_hint</source>
            <translation>輸入 1–1000 的整數</translation>
        </message>
        <message id="deposit.amount_label">
            <source>deposit.amount_label</source>
            <translation>充值金額</translation>
        </message>
        <message id="deposit.amount_max">
            <source>deposit.amount_max</source>
            <translation>充值金額最多 ¥1000</translation>
        </message>
        <message id="deposit.amount_min">
            <source>deposit.amount_min</source>
            <translation>充值金額至少 ¥1</translation>
        </message>
        <message id="deposit.amount_range">
            <source>deposit.amount_range</source>
            <translation>單次充值 ¥1 – ¥1000，僅限整數</translation>
        </message>
        <message id="deposit.amount_step">
            <source>deposit.amount_step</source>
            <translation>充值金額</translation>
        </message>
        <message id="deposit.bonus_amount">
            <source>deposit.bonus_amount</source>
            <translation>贈送金額</translation>
        </message>
        <message id="deposit.custom_amount">
            <source>deposit.custom_amount</source>
            <translation>自訂金額</translation>
        </message>
        <message id="deposit.title">
            <source>deposit.title</source>
            <translation>餘額充值</translation>
        </message>
        <message id="deposit.whole_yuan_only">
            <source>deposit.whole_yuan_only</source>
            <translation>請輸入整數金額（元）</translation>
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
        <message id="home.active">
            <source>home.active</source>
            <translation>使用中</translation>
        </message>
        <message id="home.admin_required">
            <source>home.admin_required</source>
            <translation>增強模式需要管理員權限，請在授權提示中允許後重試</translation>
        </message>
        <message id="home.already_purchased">
            <source>home.already_purchased</source>
            <translation>我已購買</translation>
        </message>
        <message id="home.auto_select">
            <source>home.auto_select</source>
            <translation>自動選擇</translation>
        </message>
        <message id="home.buy_now">
            <source>home.buy_now</source>
            <translation>立即購買</translation>
        </message>
        <message id="home.buy_to_start">
            <source>home.buy_to_start</source>
            <translation>購買套餐即可開始使用</translation>
        </message>
        <message id="home.core_gave_up">
            <source>home.core_gave_up</source>
            <translation>核心反覆停止（%1），已暫停自動重啟。</translation>
        </message>
        <message id="home.core_problem">
            <source>home.core_problem</source>
            <translation>核心未運行</translation>
        </message>
        <message id="home.core_stopped">
            <source>home.core_stopped</source>
            <translation>核心已停止（%1），正在重新啟動…</translation>
        </message>
        <message id="home.current_plan">
            <source>home.current_plan</source>
            <translation>目前套餐</translation>
        </message>
        <message id="home.days_unit">
            <source>home.days_unit</source>
            <translation>天</translation>
        </message>
        <message id="home.enhanced_mode">
            <source>home.enhanced_mode</source>
            <translation>增強模式</translation>
        </message>
        <message id="home.expire_date">
            <source>home.expire_date</source>
            <translation>%1 到期</translation>
        </message>
        <message id="home.expired_date">
            <source>home.expired_date</source>
            <translation>已於 %1 到期</translation>
        </message>
        <message id="home.fetch_subscribe_failed">
            <source>home.fetch_subscribe_failed</source>
            <translation>獲取訂閱資訊失敗</translation>
        </message>
        <message id="home.fetching_nodes">
            <source>home.fetching_nodes</source>
            <translation>正在獲取節點…</translation>
        </message>
        <message id="home.load_failed_retry">
            <source>home.load_failed_retry</source>
            <translation>載入失敗，點擊重試</translation>
        </message>
        <message id="home.no_subscription">
            <source>home.no_subscription</source>
            <translation>暫無訂閱</translation>
        </message>
        <message id="home.node_line">
            <source>home.node_line</source>
            <translation>目前節點</translation>
        </message>
        <message id="home.node_offline">
            <source>home.node_offline</source>
            <translation>離線</translation>
        </message>
        <message id="home.node_rate_a11y">
            <source>home.node_rate_a11y</source>
            <translation>流量倍率 %1</translation>
        </message>
        <message id="home.node_search">
            <source>home.node_search</source>
            <translation>搜尋節點</translation>
        </message>
        <message id="home.node_search_clear">
            <source>home.node_search_clear</source>
            <translation>清除搜尋</translation>
        </message>
        <message id="home.node_search_empty">
            <source>home.node_search_empty</source>
            <translation>沒有相符的節點</translation>
        </message>
        <message id="home.node_sort">
            <source>home.node_sort</source>
            <translation>排序</translation>
        </message>
        <message id="home.node_sort_fastest">
            <source>home.node_sort_fastest</source>
            <translation>最快優先</translation>
        </message>
        <message id="home.node_sort_panel">
            <source>home.node_sort_panel</source>
            <translation>面板順序</translation>
        </message>
        <message id="home.preparing">
            <source>home.preparing</source>
            <translation>正在準備…</translation>
        </message>
        <message id="home.renew_plan">
            <source>home.renew_plan</source>
            <translation>續費套餐</translation>
        </message>
        <message id="home.reset_traffic">
            <source>home.reset_traffic</source>
            <translation>重置流量</translation>
        </message>
        <message id="home.select_node">
            <source>home.select_node</source>
            <translation>選擇節點</translation>
        </message>
        <message id="home.speed_test">
            <source>home.speed_test</source>
            <translation>測速</translation>
        </message>
        <message id="home.starting">
            <source>home.starting</source>
            <translation>正在啟動…</translation>
        </message>
        <message id="home.system_proxy">
            <source>home.system_proxy</source>
            <translation>系統代理</translation>
        </message>
        <message id="home.toggle_failed">
            <source>home.toggle_failed</source>
            <translation>切換增強模式失敗，請稍後重試</translation>
        </message>
        <message id="home.traffic_usage">
            <source>home.traffic_usage</source>
            <translation>流量使用</translation>
        </message>
        <message id="home.unknown_plan">
            <source>home.unknown_plan</source>
            <translation>未知套餐</translation>
        </message>
        <message id="home.unlimited">
            <source>home.unlimited</source>
            <translation>長期有效</translation>
        </message>
        <message id="invite.commission_balance">
            <source>invite.commission_balance</source>
            <translation>佣金餘額</translation>
        </message>
        <message id="invite.commission_detail">
            <source>invite.commission_detail</source>
            <translation>佣金記錄</translation>
        </message>
        <message id="invite.commission_rate">
            <source>invite.commission_rate</source>
            <translation>佣金比例</translation>
        </message>
        <message id="invite.confirm_withdraw">
            <source>invite.confirm_withdraw</source>
            <translation>確認提現</translation>
        </message>
        <message id="invite.confirming">
            <source>invite.confirming</source>
            <translation>確認中</translation>
        </message>
        <message id="invite.copy_code">
            <source>invite.copy_code</source>
            <translation>複製邀請碼</translation>
        </message>
        <message id="invite.enter_withdraw_account">
            <source>invite.enter_withdraw_account</source>
            <translation>請輸入提現帳號</translation>
        </message>
        <message id="invite.generate">
            <source>invite.generate</source>
            <translation>生成邀請碼</translation>
        </message>
        <message id="invite.generate_failed">
            <source>invite.generate_failed</source>
            <translation>生成邀請碼失敗</translation>
        </message>
        <message id="invite.invite_code">
            <source>invite.invite_code</source>
            <translation>邀請碼</translation>
        </message>
        <message id="invite.invited_users">
            <source>invite.invited_users</source>
            <translation>已邀請人數</translation>
        </message>
        <message id="invite.link_copied">
            <source>invite.link_copied</source>
            <translation>邀請碼已複製</translation>
        </message>
        <message id="invite.no_code_hint">
            <source>invite.no_code_hint</source>
            <translation>還沒有邀請碼，點擊右側生成</translation>
        </message>
        <message id="invite.title">
            <source>invite.title</source>
            <translation>邀請返利</translation>
        </message>
        <message id="invite.total_commission">
            <source>invite.total_commission</source>
            <translation>累計佣金</translation>
        </message>
        <message id="invite.transfer">
            <source>invite.transfer</source>
            <translation>劃轉到餘額</translation>
        </message>
        <message id="invite.transfer_amount">
            <source>invite.transfer_amount</source>
            <translation>請輸入不超過佣金餘額的整數金額</translation>
        </message>
        <message id="invite.transfer_failed">
            <source>invite.transfer_failed</source>
            <translation>劃轉失敗</translation>
        </message>
        <message id="invite.transfer_success">
            <source>invite.transfer_success</source>
            <translation>已劃轉到帳戶餘額</translation>
        </message>
        <message id="invite.withdraw">
            <source>invite.withdraw</source>
            <translation>提現</translation>
        </message>
        <message id="invite.withdraw_amount">
            <source>invite.withdraw_amount</source>
            <translation>請選擇提現方式並填寫帳號</translation>
        </message>
        <message id="invite.withdraw_closed">
            <source>invite.withdraw_closed</source>
            <translation>暫不支援提現</translation>
        </message>
        <message id="invite.withdraw_success">
            <source>invite.withdraw_success</source>
            <translation>提現申請已提交</translation>
        </message>
        <message id="network.operation_failed">
            <source>network.operation_failed</source>
            <translation>操作失敗，請稍後重試</translation>
        </message>
        <message id="network.timeout">
            <source>network.timeout</source>
            <translation>請求逾時，請檢查網絡後重試</translation>
        </message>
        <message id="network.unreachable">
            <source>network.unreachable</source>
            <translation>無法連接伺服器，請檢查網絡</translation>
        </message>
        <message id="notify.expired_body">
            <source>notify.expired_body</source>
            <translation>續費後即可繼續使用。</translation>
        </message>
        <message id="notify.expired_title">
            <source>notify.expired_title</source>
            <translation>套餐已到期</translation>
        </message>
        <message id="notify.expiry_body_day">
            <source>notify.expiry_body_day</source>
            <translation>套餐將在一天內到期，續費可繼續使用。</translation>
        </message>
        <message id="notify.expiry_body_days">
            <source>notify.expiry_body_days</source>
            <translation>套餐將在 %1 天內到期，續費可繼續使用。</translation>
        </message>
        <message id="notify.expiry_title">
            <source>notify.expiry_title</source>
            <translation>套餐即將到期</translation>
        </message>
        <message id="notify.open_purchase">
            <source>notify.open_purchase</source>
            <translation>去續費</translation>
        </message>
        <message id="notify.traffic_body">
            <source>notify.traffic_body</source>
            <translation>已使用套餐流量的 %1%。</translation>
        </message>
        <message id="notify.traffic_title">
            <source>notify.traffic_title</source>
            <translation>流量即將用完</translation>
        </message>
        <message id="orders.cancel_order">
            <source>orders.cancel_order</source>
            <translation>取消訂單</translation>
        </message>
        <message id="orders.no_orders">
            <source>orders.no_orders</source>
            <translation>暫無訂單</translation>
        </message>
        <message id="orders.order_detail">
            <source>orders.order_detail</source>
            <translation>訂單詳情</translation>
        </message>
        <message id="orders.order_no">
            <source>orders.order_no</source>
            <translation>訂單號</translation>
        </message>
        <message id="orders.pay_order">
            <source>orders.pay_order</source>
            <translation>去支付</translation>
        </message>
        <message id="orders.status_cancelled">
            <source>orders.status_cancelled</source>
            <translation>已取消</translation>
        </message>
        <message id="orders.status_credited">
            <source>orders.status_credited</source>
            <translation>已折抵</translation>
        </message>
        <message id="orders.status_paid">
            <source>orders.status_paid</source>
            <translation>已支付</translation>
        </message>
        <message id="orders.status_pending">
            <source>orders.status_pending</source>
            <translation>待支付</translation>
        </message>
        <message id="orders.title">
            <source>orders.title</source>
            <translation>我的訂單</translation>
        </message>
        <message id="purchase.actual_amount">
            <source>purchase.actual_amount</source>
            <translation>實付金額</translation>
        </message>
        <message id="purchase.balance_deduct">
            <source>purchase.balance_deduct</source>
            <translation>餘額抵扣</translation>
        </message>
        <message id="purchase.billing_period">
            <source>purchase.billing_period</source>
            <translation>付款週期</translation>
        </message>
        <message id="purchase.confirm_pay_title">
            <source>purchase.confirm_pay_title</source>
            <translation>確認支付</translation>
        </message>
        <message id="purchase.cost_detail">
            <source>purchase.cost_detail</source>
            <translation>費用明細</translation>
        </message>
        <message id="purchase.coupon">
            <source>purchase.coupon</source>
            <translation>優惠券</translation>
        </message>
        <message id="purchase.coupon_cleared">
            <source>purchase.coupon_cleared</source>
            <translation>所選週期不適用此優惠券，已移除</translation>
        </message>
        <message id="purchase.coupon_hint">
            <source>purchase.coupon_hint</source>
            <translation>輸入優惠碼</translation>
        </message>
        <message id="purchase.coupon_invalid">
            <source>purchase.coupon_invalid</source>
            <translation>優惠券無效</translation>
        </message>
        <message id="purchase.coupon_not_applicable">
            <source>purchase.coupon_not_applicable</source>
            <translation>此優惠券不適用於所選週期</translation>
        </message>
        <message id="purchase.deposit">
            <source>purchase.deposit</source>
            <translation>充值</translation>
        </message>
        <message id="purchase.discount">
            <source>purchase.discount</source>
            <translation>優惠</translation>
        </message>
        <message id="purchase.fee">
            <source>purchase.fee</source>
            <translation>手續費</translation>
        </message>
        <message id="purchase.fee_amount">
            <source>purchase.fee_amount</source>
            <translation>手續費 %1</translation>
        </message>
        <message id="purchase.fetch_failed">
            <source>purchase.fetch_failed</source>
            <translation>獲取套餐失敗</translation>
        </message>
        <message id="purchase.free">
            <source>purchase.free</source>
            <translation>免費</translation>
        </message>
        <message id="purchase.from_price">
            <source>purchase.from_price</source>
            <translation>%1 起</translation>
        </message>
        <message id="purchase.half_yearly">
            <source>purchase.half_yearly</source>
            <translation>半年付</translation>
        </message>
        <message id="purchase.includes_fee">
            <source>purchase.includes_fee</source>
            <translation>含手續費 %1</translation>
        </message>
        <message id="purchase.method_not_supported">
            <source>purchase.method_not_supported</source>
            <translation>此支付方式無法在電腦上開啟，請選擇其他方式</translation>
        </message>
        <message id="purchase.monthly">
            <source>purchase.monthly</source>
            <translation>月付</translation>
        </message>
        <message id="purchase.no_payment_method">
            <source>purchase.no_payment_method</source>
            <translation>暫無可用的支付方式</translation>
        </message>
        <message id="purchase.no_plans">
            <source>purchase.no_plans</source>
            <translation>暫無可購買的套餐</translation>
        </message>
        <message id="purchase.one_time">
            <source>purchase.one_time</source>
            <translation>一次性</translation>
        </message>
        <message id="purchase.order_amount">
            <source>purchase.order_amount</source>
            <translation>訂單金額</translation>
        </message>
        <message id="purchase.order_failed">
            <source>purchase.order_failed</source>
            <translation>建立訂單失敗</translation>
        </message>
        <message id="purchase.order_info">
            <source>purchase.order_info</source>
            <translation>訂單資訊</translation>
        </message>
        <message id="purchase.pay_failed">
            <source>purchase.pay_failed</source>
            <translation>支付失敗</translation>
        </message>
        <message id="purchase.pay_now">
            <source>purchase.pay_now</source>
            <translation>立即支付 %1</translation>
        </message>
        <message id="purchase.pay_success">
            <source>purchase.pay_success</source>
            <translation>支付成功</translation>
        </message>
        <message id="purchase.payment_method">
            <source>purchase.payment_method</source>
            <translation>支付方式</translation>
        </message>
        <message id="purchase.plan_amount">
            <source>purchase.plan_amount</source>
            <translation>套餐金額</translation>
        </message>
        <message id="purchase.plan_balance_deduct">
            <source>purchase.plan_balance_deduct</source>
            <translation>舊套餐折抵</translation>
        </message>
        <message id="purchase.plan_info">
            <source>purchase.plan_info</source>
            <translation>套餐資訊</translation>
        </message>
        <message id="purchase.pull_retry">
            <source>purchase.pull_retry</source>
            <translation>下拉重試</translation>
        </message>
        <message id="purchase.quarterly">
            <source>purchase.quarterly</source>
            <translation>季付</translation>
        </message>
        <message id="purchase.recurring">
            <source>purchase.recurring</source>
            <translation>週期套餐</translation>
        </message>
        <message id="purchase.refund_amount">
            <source>purchase.refund_amount</source>
            <translation>退款金額</translation>
        </message>
        <message id="purchase.refund_to_balance">
            <source>purchase.refund_to_balance</source>
            <translation>退回餘額</translation>
        </message>
        <message id="purchase.reset_traffic">
            <source>purchase.reset_traffic</source>
            <translation>重置流量</translation>
        </message>
        <message id="purchase.submit_order">
            <source>purchase.submit_order</source>
            <translation>提交訂單</translation>
        </message>
        <message id="purchase.subtitle">
            <source>purchase.subtitle</source>
            <translation>選擇適合你的套餐</translation>
        </message>
        <message id="purchase.three_years">
            <source>purchase.three_years</source>
            <translation>三年付</translation>
        </message>
        <message id="purchase.title">
            <source>purchase.title</source>
            <translation>購買套餐</translation>
        </message>
        <message id="purchase.total">
            <source>purchase.total</source>
            <translation>合計</translation>
        </message>
        <message id="purchase.traffic_pack">
            <source>purchase.traffic_pack</source>
            <translation>流量包</translation>
        </message>
        <message id="purchase.two_years">
            <source>purchase.two_years</source>
            <translation>兩年付</translation>
        </message>
        <message id="purchase.verify">
            <source>purchase.verify</source>
            <translation>驗證</translation>
        </message>
        <message id="purchase.yearly">
            <source>purchase.yearly</source>
            <translation>年付</translation>
        </message>
        <message id="redeem.code_hint">
            <source>redeem.code_hint</source>
            <translation>禮品卡兌換碼</translation>
        </message>
        <message id="redeem.error_already_used">
            <source>redeem.error_already_used</source>
            <translation>你已使用過此禮品卡</translation>
        </message>
        <message id="redeem.error_empty">
            <source>redeem.error_empty</source>
            <translation>請輸入兌換碼</translation>
        </message>
        <message id="redeem.error_expired">
            <source>redeem.error_expired</source>
            <translation>禮品卡已過期</translation>
        </message>
        <message id="redeem.error_failed">
            <source>redeem.error_failed</source>
            <translation>兌換失敗，請稍後重試</translation>
        </message>
        <message id="redeem.error_limit_reached">
            <source>redeem.error_limit_reached</source>
            <translation>禮品卡已達使用上限</translation>
        </message>
        <message id="redeem.error_not_exist">
            <source>redeem.error_not_exist</source>
            <translation>禮品卡不存在</translation>
        </message>
        <message id="redeem.error_not_valid">
            <source>redeem.error_not_valid</source>
            <translation>禮品卡尚未生效</translation>
        </message>
        <message id="redeem.reward_balance">
            <source>redeem.reward_balance</source>
            <translation>餘額 ¥%1</translation>
        </message>
        <message id="redeem.reward_device_limit">
            <source>redeem.reward_device_limit</source>
            <translation>裝置數 %1 台</translation>
        </message>
        <message id="redeem.reward_expire_days">
            <source>redeem.reward_expire_days</source>
            <translation>套餐 %1 天</translation>
        </message>
        <message id="redeem.reward_reset">
            <source>redeem.reward_reset</source>
            <translation>流量重置</translation>
        </message>
        <message id="redeem.reward_sep">
            <source>redeem.reward_sep</source>
            <translation>、</translation>
        </message>
        <message id="redeem.reward_traffic">
            <source>redeem.reward_traffic</source>
            <translation>流量 %1</translation>
        </message>
        <message id="redeem.submit">
            <source>redeem.submit</source>
            <translation>立即兌換</translation>
        </message>
        <message id="redeem.submitting">
            <source>redeem.submitting</source>
            <translation>兌換中…</translation>
        </message>
        <message id="redeem.subtitle">
            <source>redeem.subtitle</source>
            <translation>輸入禮品卡兌換碼領取獎勵</translation>
        </message>
        <message id="redeem.success_aggregate">
            <source>redeem.success_aggregate</source>
            <translation>兌換成功：%1</translation>
        </message>
        <message id="redeem.success_balance">
            <source>redeem.success_balance</source>
            <translation>兌換成功，餘額增加 ¥%1</translation>
        </message>
        <message id="redeem.success_duration">
            <source>redeem.success_duration</source>
            <translation>兌換成功，套餐延長 %1 天</translation>
        </message>
        <message id="redeem.success_other">
            <source>redeem.success_other</source>
            <translation>兌換成功 %1</translation>
        </message>
        <message id="redeem.success_plan">
            <source>redeem.success_plan</source>
            <translation>兌換成功，獲得 %1 天套餐</translation>
        </message>
        <message id="redeem.success_plan_unlimited">
            <source>redeem.success_plan_unlimited</source>
            <translation>兌換成功，獲得長期有效的套餐</translation>
        </message>
        <message id="redeem.success_reset">
            <source>redeem.success_reset</source>
            <translation>兌換成功，流量已重置</translation>
        </message>
        <message id="redeem.success_traffic">
            <source>redeem.success_traffic</source>
            <translation>兌換成功，增加 %1 流量</translation>
        </message>
        <message id="redeem.title">
            <source>redeem.title</source>
            <translation>兌換禮品卡</translation>
        </message>
        <message id="settings.account_info">
            <source>settings.account_info</source>
            <translation>帳戶資訊</translation>
        </message>
        <message id="settings.advanced">
            <source>settings.advanced</source>
            <translation>進階設定</translation>
        </message>
        <message id="settings.allow_lan_connection">
            <source>settings.allow_lan_connection</source>
            <translation>允許區域網路連線</translation>
        </message>
        <message id="settings.allow_lan_desc">
            <source>settings.allow_lan_desc</source>
            <translation>區域網路內的其他裝置可透過本機代理上網</translation>
        </message>
        <message id="settings.appearance">
            <source>settings.appearance</source>
            <translation>外觀</translation>
        </message>
        <message id="settings.auto_renewal">
            <source>settings.auto_renewal</source>
            <translation>自動續費</translation>
        </message>
        <message id="settings.balance">
            <source>settings.balance</source>
            <translation>餘額</translation>
        </message>
        <message id="settings.change_failed">
            <source>settings.change_failed</source>
            <translation>修改失敗</translation>
        </message>
        <message id="settings.change_password">
            <source>settings.change_password</source>
            <translation>修改密碼</translation>
        </message>
        <message id="settings.check_update">
            <source>settings.check_update</source>
            <translation>檢查更新</translation>
        </message>
        <message id="settings.clear_log">
            <source>settings.clear_log</source>
            <translation>清除日誌</translation>
        </message>
        <message id="settings.confirm_change">
            <source>settings.confirm_change</source>
            <translation>確認修改</translation>
        </message>
        <message id="settings.confirm_logout">
            <source>settings.confirm_logout</source>
            <translation>確認登出</translation>
        </message>
        <message id="settings.confirm_new_password">
            <source>settings.confirm_new_password</source>
            <translation>確認新密碼</translation>
        </message>
        <message id="settings.copied_addr">
            <source>settings.copied_addr</source>
            <translation>已複製 %1</translation>
        </message>
        <message id="settings.copy_all">
            <source>settings.copy_all</source>
            <translation>複製全部</translation>
        </message>
        <message id="settings.dark">
            <source>settings.dark</source>
            <translation>深色</translation>
        </message>
        <message id="settings.debug_log">
            <source>settings.debug_log</source>
            <translation>除錯日誌</translation>
        </message>
        <message id="settings.debug_log_unlocked">
            <source>settings.debug_log_unlocked</source>
            <translation>已開啟除錯日誌</translation>
        </message>
        <message id="settings.fill_password">
            <source>settings.fill_password</source>
            <translation>請填寫目前密碼和新密碼</translation>
        </message>
        <message id="settings.follow_system">
            <source>settings.follow_system</source>
            <translation>系統</translation>
        </message>
        <message id="settings.global_mode">
            <source>settings.global_mode</source>
            <translation>全局</translation>
        </message>
        <message id="settings.invite">
            <source>settings.invite</source>
            <translation>邀請返利</translation>
        </message>
        <message id="settings.lan_disabled">
            <source>settings.lan_disabled</source>
            <translation>已關閉區域網路連線</translation>
        </message>
        <message id="settings.lan_enabled">
            <source>settings.lan_enabled</source>
            <translation>已允許區域網路連線</translation>
        </message>
        <message id="settings.language">
            <source>settings.language</source>
            <translation>語言</translation>
        </message>
        <message id="settings.launch_at_login">
            <source>settings.launch_at_login</source>
            <translation>登入時啟動並連線</translation>
        </message>
        <message id="settings.launch_at_login_desc">
            <source>settings.launch_at_login_desc</source>
            <translation>登入系統後自動啟動，並恢復上次的系統代理、增強模式和節點</translation>
        </message>
        <message id="settings.launch_at_login_failed">
            <source>settings.launch_at_login_failed</source>
            <translation>無法更改登入啟動項：%1</translation>
        </message>
        <message id="settings.light">
            <source>settings.light</source>
            <translation>淺色</translation>
        </message>
        <message id="settings.logout_desc">
            <source>settings.logout_desc</source>
            <translation>登出後將關閉代理並中斷連線，需要重新登入才能使用。</translation>
        </message>
        <message id="settings.mixed_port">
            <source>settings.mixed_port</source>
            <translation>混合代理</translation>
        </message>
        <message id="settings.mixed_port_desc">
            <source>settings.mixed_port_desc</source>
            <translation>HTTP 與 SOCKS5 共用的本機地址</translation>
        </message>
        <message id="settings.more_info">
            <source>settings.more_info</source>
            <translation>更多</translation>
        </message>
        <message id="settings.my_orders">
            <source>settings.my_orders</source>
            <translation>我的訂單</translation>
        </message>
        <message id="settings.my_tickets">
            <source>settings.my_tickets</source>
            <translation>我的工單</translation>
        </message>
        <message id="settings.new_password">
            <source>settings.new_password</source>
            <translation>新密碼</translation>
        </message>
        <message id="settings.not_running">
            <source>settings.not_running</source>
            <translation>未運行</translation>
        </message>
        <message id="settings.official_website">
            <source>settings.official_website</source>
            <translation>官方網站</translation>
        </message>
        <message id="settings.old_password">
            <source>settings.old_password</source>
            <translation>目前密碼</translation>
        </message>
        <message id="settings.open_failed">
            <source>settings.open_failed</source>
            <translation>無法開啟網站</translation>
        </message>
        <message id="settings.password_changed">
            <source>settings.password_changed</source>
            <translation>密碼已修改</translation>
        </message>
        <message id="settings.password_mismatch">
            <source>settings.password_mismatch</source>
            <translation>兩次輸入的新密碼不一致</translation>
        </message>
        <message id="settings.password_too_short">
            <source>settings.password_too_short</source>
            <translation>新密碼至少需要 8 個字元</translation>
        </message>
        <message id="settings.plan_reminders">
            <source>settings.plan_reminders</source>
            <translation>流量與到期提醒</translation>
        </message>
        <message id="settings.proxy_port">
            <source>settings.proxy_port</source>
            <translation>代理埠</translation>
        </message>
        <message id="settings.proxy_preference">
            <source>settings.proxy_preference</source>
            <translation>代理偏好</translation>
        </message>
        <message id="settings.pull_reload_account">
            <source>settings.pull_reload_account</source>
            <translation>帳戶資訊載入失敗，下拉重試</translation>
        </message>
        <message id="settings.routing_rules">
            <source>settings.routing_rules</source>
            <translation>路由模式</translation>
        </message>
        <message id="settings.rule_mode">
            <source>settings.rule_mode</source>
            <translation>規則</translation>
        </message>
        <message id="settings.submitting">
            <source>settings.submitting</source>
            <translation>提交中…</translation>
        </message>
        <message id="settings.subscription_copied">
            <source>settings.subscription_copied</source>
            <translation>訂閱連結已複製</translation>
        </message>
        <message id="settings.subscription_copy">
            <source>settings.subscription_copy</source>
            <translation>複製連結</translation>
        </message>
        <message id="settings.subscription_hide">
            <source>settings.subscription_hide</source>
            <translation>隱藏</translation>
        </message>
        <message id="settings.subscription_qr">
            <source>settings.subscription_qr</source>
            <translation>在手機上匯入</translation>
        </message>
        <message id="settings.subscription_qr_a11y">
            <source>settings.subscription_qr_a11y</source>
            <translation>訂閱連結二維碼</translation>
        </message>
        <message id="settings.subscription_reveal">
            <source>settings.subscription_reveal</source>
            <translation>點擊顯示訂閱二維碼</translation>
        </message>
        <message id="settings.subscription_warning">
            <source>settings.subscription_warning</source>
            <translation>訂閱連結等同密碼，切勿分享給他人。</translation>
        </message>
        <message id="settings.subtitle">
            <source>settings.subtitle</source>
            <translation>帳戶、外觀與代理偏好</translation>
        </message>
        <message id="settings.support">
            <source>settings.support</source>
            <translation>線上客服</translation>
        </message>
        <message id="settings.theme_mode">
            <source>settings.theme_mode</source>
            <translation>主題</translation>
        </message>
        <message id="settings.title">
            <source>settings.title</source>
            <translation>設定</translation>
        </message>
        <message id="settings.traffic_log">
            <source>settings.traffic_log</source>
            <translation>流量明細</translation>
        </message>
        <message id="settings.webview_load_failed">
            <source>settings.webview_load_failed</source>
            <translation>聊天頁面載入失敗</translation>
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
        <message id="singbox.config_write_failed">
            <source>singbox.config_write_failed</source>
            <translation>無法寫入核心設定檔 %1</translation>
        </message>
        <message id="singbox.core_exit_code">
            <source>singbox.core_exit_code</source>
            <translation>退出碼 %1</translation>
        </message>
        <message id="singbox.core_exit_signal">
            <source>singbox.core_exit_signal</source>
            <translation>訊號 %1</translation>
        </message>
        <message id="singbox.core_not_answering">
            <source>singbox.core_not_answering</source>
            <translation>核心無回應</translation>
        </message>
        <message id="singbox.core_not_running">
            <source>singbox.core_not_running</source>
            <translation>喚醒後核心未運行</translation>
        </message>
        <message id="singbox.data_folder_failed">
            <source>singbox.data_folder_failed</source>
            <translation>無法使用資料夾 %1：%2</translation>
        </message>
        <message id="singbox.elevation_unavailable">
            <source>singbox.elevation_unavailable</source>
            <translation>增強模式需要管理員權限，但系統無法彈出授權請求。請安裝或啟用系統的授權元件（Linux 上為 polkit 的 pkexec）後重試，或先改用系統代理。</translation>
        </message>
        <message id="singbox.install_permission_failed">
            <source>singbox.install_permission_failed</source>
            <translation>無法安裝核心程式，請檢查檔案權限</translation>
        </message>
        <message id="singbox.parse_failed">
            <source>singbox.parse_failed</source>
            <translation>訂閱資料解析失敗</translation>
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
        <message id="ticket.attach_diagnostics">
            <source>ticket.attach_diagnostics</source>
            <translation>附加診斷資訊</translation>
        </message>
        <message id="ticket.close_failed">
            <source>ticket.close_failed</source>
            <translation>關閉工單失敗</translation>
        </message>
        <message id="ticket.content">
            <source>ticket.content</source>
            <translation>請描述您的問題</translation>
        </message>
        <message id="ticket.create">
            <source>ticket.create</source>
            <translation>新建工單</translation>
        </message>
        <message id="ticket.diagnostics_hint">
            <source>ticket.diagnostics_hint</source>
            <translation>以下內容將附在第一則訊息之後，權杖、密碼、電郵、IP 等已移除。</translation>
        </message>
        <message id="ticket.no_tickets">
            <source>ticket.no_tickets</source>
            <translation>暫無工單</translation>
        </message>
        <message id="ticket.reply">
            <source>ticket.reply</source>
            <translation>輸入回覆內容</translation>
        </message>
        <message id="ticket.send">
            <source>ticket.send</source>
            <translation>發送</translation>
        </message>
        <message id="ticket.send_failed">
            <source>ticket.send_failed</source>
            <translation>發送失敗</translation>
        </message>
        <message id="ticket.status_closed">
            <source>ticket.status_closed</source>
            <translation>已關閉</translation>
        </message>
        <message id="ticket.status_open">
            <source>ticket.status_open</source>
            <translation>待回覆</translation>
        </message>
        <message id="ticket.status_replied">
            <source>ticket.status_replied</source>
            <translation>已回覆</translation>
        </message>
        <message id="ticket.subject">
            <source>ticket.subject</source>
            <translation>主題</translation>
        </message>
        <message id="ticket.submit">
            <source>ticket.submit</source>
            <translation>工單已提交</translation>
        </message>
        <message id="ticket.title">
            <source>ticket.title</source>
            <translation>我的工單</translation>
        </message>
        <message id="traffic.download">
            <source>traffic.download</source>
            <translation>下載</translation>
        </message>
        <message id="traffic.expired">
            <source>traffic.expired</source>
            <translation>已過期</translation>
        </message>
        <message id="traffic.expiry">
            <source>traffic.expiry</source>
            <translation>到期時間</translation>
        </message>
        <message id="traffic.no_records">
            <source>traffic.no_records</source>
            <translation>暫無流量記錄</translation>
        </message>
        <message id="traffic.remaining">
            <source>traffic.remaining</source>
            <translation>流量</translation>
        </message>
        <message id="traffic.reset_in_days">
            <source>traffic.reset_in_days</source>
            <translation>%1 天後重置流量</translation>
        </message>
        <message id="traffic.upload">
            <source>traffic.upload</source>
            <translation>上傳</translation>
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
        <message id="update.already_latest">
            <source>update.already_latest</source>
            <translation>已是最新版本</translation>
        </message>
        <message id="update.already_latest_v">
            <source>update.already_latest_v</source>
            <translation>已是最新版本（%1）</translation>
        </message>
        <message id="update.check_failed">
            <source>update.check_failed</source>
            <translation>檢查更新失敗</translation>
        </message>
        <message id="update.check_retry">
            <source>update.check_retry</source>
            <translation>檢查更新失敗，請稍後重試</translation>
        </message>
        <message id="update.current_version">
            <source>update.current_version</source>
            <translation>目前版本 %1，最新版本 %2</translation>
        </message>
        <message id="update.go_update">
            <source>update.go_update</source>
            <translation>立即更新</translation>
        </message>
        <message id="update.later">
            <source>update.later</source>
            <translation>稍後再說</translation>
        </message>
        <message id="update.new_version">
            <source>update.new_version</source>
            <translation>發現新版本</translation>
        </message>
        <message id="update.no_subscribe_info">
            <source>update.no_subscribe_info</source>
            <translation>暫無訂閱資訊，無法檢查更新</translation>
        </message>
    </context>
</TS>
