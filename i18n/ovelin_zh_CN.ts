<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
    <context>
        <name>Ovelin</name>
        <message id="a11y.back">
            <source>a11y.back</source>
            <translation>返回</translation>
        </message>
        <message id="a11y.busy">
            <source>a11y.busy</source>
            <translation>请稍候</translation>
        </message>
        <message id="a11y.close">
            <source>a11y.close</source>
            <translation>关闭</translation>
        </message>
        <message id="a11y.copy">
            <source>a11y.copy</source>
            <translation>复制</translation>
        </message>
        <message id="a11y.email_domains">
            <source>a11y.email_domains</source>
            <translation>选择邮箱域名</translation>
        </message>
        <message id="a11y.hide_password">
            <source>a11y.hide_password</source>
            <translation>隐藏密码</translation>
        </message>
        <message id="a11y.latency_ms">
            <source>a11y.latency_ms</source>
            <translation>延迟 %1 毫秒</translation>
        </message>
        <message id="a11y.latency_untested">
            <source>a11y.latency_untested</source>
            <translation>暂无延迟结果</translation>
        </message>
        <message id="a11y.node_count">
            <source>a11y.node_count</source>
            <translation>共 %1 个节点</translation>
        </message>
        <message id="a11y.node_list">
            <source>a11y.node_list</source>
            <translation>节点列表</translation>
        </message>
        <message id="a11y.page_of">
            <source>a11y.page_of</source>
            <translation>第 %1 条，共 %2 条</translation>
        </message>
        <message id="a11y.refresh_subscription">
            <source>a11y.refresh_subscription</source>
            <translation>刷新订阅</translation>
        </message>
        <message id="a11y.selected">
            <source>a11y.selected</source>
            <translation>已选中</translation>
        </message>
        <message id="a11y.show_password">
            <source>a11y.show_password</source>
            <translation>显示密码</translation>
        </message>
        <message id="a11y.tab_bar">
            <source>a11y.tab_bar</source>
            <translation>页面</translation>
        </message>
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
        <message id="app.startup_failed">
            <source>app.startup_failed</source>
            <translation>启动失败，请重试</translation>
        </message>
        <message id="app.verifying_account">
            <source>app.verifying_account</source>
            <translation>正在验证账户…</translation>
        </message>
        <message id="auth.code_hint">
            <source>auth.code_hint</source>
            <translation>请输入邮箱验证码</translation>
        </message>
        <message id="auth.code_sent">
            <source>auth.code_sent</source>
            <translation>验证码已发送，请查收邮件</translation>
        </message>
        <message id="auth.confirm_password_hint">
            <source>auth.confirm_password_hint</source>
            <translation>确认密码</translation>
        </message>
        <message id="auth.email">
            <source>auth.email</source>
            <translation>邮箱</translation>
        </message>
        <message id="auth.email_first">
            <source>auth.email_first</source>
            <translation>请先填写邮箱</translation>
        </message>
        <message id="auth.email_hint">
            <source>auth.email_hint</source>
            <translation>邮箱地址</translation>
        </message>
        <message id="auth.enter_email_password">
            <source>auth.enter_email_password</source>
            <translation>请输入邮箱和密码</translation>
        </message>
        <message id="auth.fill_all_fields">
            <source>auth.fill_all_fields</source>
            <translation>请填写完整信息</translation>
        </message>
        <message id="auth.forgot_password_question">
            <source>auth.forgot_password_question</source>
            <translation>忘记密码？</translation>
        </message>
        <message id="auth.invite_code">
            <source>auth.invite_code</source>
            <translation>邀请码（选填）</translation>
        </message>
        <message id="auth.invite_code_required">
            <source>auth.invite_code_required</source>
            <translation>请填写邀请码（必填）</translation>
        </message>
        <message id="auth.login_button">
            <source>auth.login_button</source>
            <translation>登录</translation>
        </message>
        <message id="auth.login_check_credentials">
            <source>auth.login_check_credentials</source>
            <translation>登录失败，请检查邮箱和密码</translation>
        </message>
        <message id="auth.login_subtitle">
            <source>auth.login_subtitle</source>
            <translation>登录您的账户以继续</translation>
        </message>
        <message id="auth.login_title">
            <source>auth.login_title</source>
            <translation>欢迎使用 %1</translation>
        </message>
        <message id="auth.logout">
            <source>auth.logout</source>
            <translation>退出登录</translation>
        </message>
        <message id="auth.new_password_hint">
            <source>auth.new_password_hint</source>
            <translation>设置密码</translation>
        </message>
        <message id="auth.no_account_question">
            <source>auth.no_account_question</source>
            <translation>没有账户？注册</translation>
        </message>
        <message id="auth.password_hint">
            <source>auth.password_hint</source>
            <translation>密码</translation>
        </message>
        <message id="auth.password_mismatch">
            <source>auth.password_mismatch</source>
            <translation>两次输入的密码不一致</translation>
        </message>
        <message id="auth.password_reset_ok">
            <source>auth.password_reset_ok</source>
            <translation>密码已重置，请使用新密码登录</translation>
        </message>
        <message id="auth.register_button">
            <source>auth.register_button</source>
            <translation>注册</translation>
        </message>
        <message id="auth.register_retry">
            <source>auth.register_retry</source>
            <translation>注册失败，请稍后重试</translation>
        </message>
        <message id="auth.register_subtitle">
            <source>auth.register_subtitle</source>
            <translation>填写以下信息完成注册</translation>
        </message>
        <message id="auth.register_success">
            <source>auth.register_success</source>
            <translation>注册成功，请登录</translation>
        </message>
        <message id="auth.register_title">
            <source>auth.register_title</source>
            <translation>创建账户</translation>
        </message>
        <message id="auth.reset_button">
            <source>auth.reset_button</source>
            <translation>重置密码</translation>
        </message>
        <message id="auth.reset_password">
            <source>auth.reset_password</source>
            <translation>重置密码</translation>
        </message>
        <message id="auth.reset_retry">
            <source>auth.reset_retry</source>
            <translation>重置失败，请稍后重试</translation>
        </message>
        <message id="auth.reset_subtitle">
            <source>auth.reset_subtitle</source>
            <translation>通过邮箱验证码设置新密码</translation>
        </message>
        <message id="auth.send_code">
            <source>auth.send_code</source>
            <translation>发送验证码</translation>
        </message>
        <message id="auth.send_code_failed">
            <source>auth.send_code_failed</source>
            <translation>验证码发送失败，请稍后重试</translation>
        </message>
        <message id="auth.username_hint">
            <source>auth.username_hint</source>
            <translation>邮箱用户名</translation>
        </message>
        <message id="chat.engine_stopped">
            <source>chat.engine_stopped</source>
            <translation>网页组件意外退出</translation>
        </message>
        <message id="chat.engine_unavailable">
            <source>chat.engine_unavailable</source>
            <translation>无法启动网页组件</translation>
        </message>
        <message id="common.cancel">
            <source>common.cancel</source>
            <translation>取消</translation>
        </message>
        <message id="common.close">
            <source>common.close</source>
            <translation>关闭</translation>
        </message>
        <message id="common.confirm">
            <source>common.confirm</source>
            <translation>确认</translation>
        </message>
        <message id="common.copy">
            <source>common.copy</source>
            <translation>已复制</translation>
        </message>
        <message id="common.disabled">
            <source>common.disabled</source>
            <translation>已关闭</translation>
        </message>
        <message id="common.enabled">
            <source>common.enabled</source>
            <translation>已开启</translation>
        </message>
        <message id="common.last_update">
            <source>common.last_update</source>
            <translation>最后更新：%1</translation>
        </message>
        <message id="common.load_failed">
            <source>common.load_failed</source>
            <translation>加载失败</translation>
        </message>
        <message id="common.loading">
            <source>common.loading</source>
            <translation>加载中…</translation>
        </message>
        <message id="common.no_more">
            <source>common.no_more</source>
            <translation>没有更多了</translation>
        </message>
        <message id="common.pull_refresh">
            <source>common.pull_refresh</source>
            <translation>下拉刷新</translation>
        </message>
        <message id="common.refresh_done">
            <source>common.refresh_done</source>
            <translation>刷新完成</translation>
        </message>
        <message id="common.refresh_failed">
            <source>common.refresh_failed</source>
            <translation>刷新失败</translation>
        </message>
        <message id="common.refreshing">
            <source>common.refreshing</source>
            <translation>正在刷新…</translation>
        </message>
        <message id="common.release_refresh">
            <source>common.release_refresh</source>
            <translation>松开立即刷新</translation>
        </message>
        <message id="common.retry">
            <source>common.retry</source>
            <translation>重试</translation>
        </message>
        <message id="common.submit_failed">
            <source>common.submit_failed</source>
            <translation>提交失败</translation>
        </message>
        <message id="deposit.action">
            <source>deposit.action</source>
            <translation>充值</translation>
        </message>
        <message id="deposit.actual_received">
            <source>deposit.actual_received</source>
            <translation>实际到账</translation>
        </message>
        <message id="deposit.amount_hint">
            <source>deposit.amount_hint</source>
            <translation>输入 1–1000 的整数</translation>
        </message>
        <message id="deposit.amount_label">
            <source>deposit.amount_label</source>
            <translation>充值金额</translation>
        </message>
        <message id="deposit.amount_max">
            <source>deposit.amount_max</source>
            <translation>充值金额最多 ¥1000</translation>
        </message>
        <message id="deposit.amount_min">
            <source>deposit.amount_min</source>
            <translation>充值金额至少 ¥1</translation>
        </message>
        <message id="deposit.amount_range">
            <source>deposit.amount_range</source>
            <translation>单次充值 ¥1 – ¥1000，仅限整数</translation>
        </message>
        <message id="deposit.amount_step">
            <source>deposit.amount_step</source>
            <translation>充值金额</translation>
        </message>
        <message id="deposit.bonus_amount">
            <source>deposit.bonus_amount</source>
            <translation>赠送金额</translation>
        </message>
        <message id="deposit.custom_amount">
            <source>deposit.custom_amount</source>
            <translation>自定义金额</translation>
        </message>
        <message id="deposit.title">
            <source>deposit.title</source>
            <translation>余额充值</translation>
        </message>
        <message id="deposit.whole_yuan_only">
            <source>deposit.whole_yuan_only</source>
            <translation>请输入整数金额（元）</translation>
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
        <message id="home.active">
            <source>home.active</source>
            <translation>使用中</translation>
        </message>
        <message id="home.admin_required">
            <source>home.admin_required</source>
            <translation>增强模式需要管理员权限，请在授权提示中允许后重试</translation>
        </message>
        <message id="home.already_purchased">
            <source>home.already_purchased</source>
            <translation>我已购买</translation>
        </message>
        <message id="home.auto_select">
            <source>home.auto_select</source>
            <translation>自动选择</translation>
        </message>
        <message id="home.buy_now">
            <source>home.buy_now</source>
            <translation>立即购买</translation>
        </message>
        <message id="home.buy_to_start">
            <source>home.buy_to_start</source>
            <translation>购买套餐即可开始使用</translation>
        </message>
        <message id="home.core_gave_up">
            <source>home.core_gave_up</source>
            <translation>核心反复停止（%1），已暂停自动重启。</translation>
        </message>
        <message id="home.core_problem">
            <source>home.core_problem</source>
            <translation>核心未运行</translation>
        </message>
        <message id="home.core_stopped">
            <source>home.core_stopped</source>
            <translation>核心已停止（%1），正在重新启动…</translation>
        </message>
        <message id="home.current_plan">
            <source>home.current_plan</source>
            <translation>当前套餐</translation>
        </message>
        <message id="home.days_unit">
            <source>home.days_unit</source>
            <translation>天</translation>
        </message>
        <message id="home.enhanced_mode">
            <source>home.enhanced_mode</source>
            <translation>增强模式</translation>
        </message>
        <message id="home.expire_date">
            <source>home.expire_date</source>
            <translation>%1 到期</translation>
        </message>
        <message id="home.expired_date">
            <source>home.expired_date</source>
            <translation>已于 %1 到期</translation>
        </message>
        <message id="home.fetch_subscribe_failed">
            <source>home.fetch_subscribe_failed</source>
            <translation>获取订阅信息失败</translation>
        </message>
        <message id="home.fetching_nodes">
            <source>home.fetching_nodes</source>
            <translation>正在获取节点…</translation>
        </message>
        <message id="home.load_failed_retry">
            <source>home.load_failed_retry</source>
            <translation>加载失败，点击重试</translation>
        </message>
        <message id="home.no_subscription">
            <source>home.no_subscription</source>
            <translation>暂无订阅</translation>
        </message>
        <message id="home.node_line">
            <source>home.node_line</source>
            <translation>当前节点</translation>
        </message>
        <message id="home.node_offline">
            <source>home.node_offline</source>
            <translation>离线</translation>
        </message>
        <message id="home.node_rate_a11y">
            <source>home.node_rate_a11y</source>
            <translation>流量倍率 %1</translation>
        </message>
        <message id="home.node_search">
            <source>home.node_search</source>
            <translation>搜索节点</translation>
        </message>
        <message id="home.node_search_clear">
            <source>home.node_search_clear</source>
            <translation>清除搜索</translation>
        </message>
        <message id="home.node_search_empty">
            <source>home.node_search_empty</source>
            <translation>没有匹配的节点</translation>
        </message>
        <message id="home.node_sort">
            <source>home.node_sort</source>
            <translation>排序</translation>
        </message>
        <message id="home.node_sort_fastest">
            <source>home.node_sort_fastest</source>
            <translation>最快优先</translation>
        </message>
        <message id="home.node_sort_panel">
            <source>home.node_sort_panel</source>
            <translation>面板顺序</translation>
        </message>
        <message id="home.preparing">
            <source>home.preparing</source>
            <translation>正在准备…</translation>
        </message>
        <message id="home.renew_plan">
            <source>home.renew_plan</source>
            <translation>续费套餐</translation>
        </message>
        <message id="home.reset_traffic">
            <source>home.reset_traffic</source>
            <translation>重置流量</translation>
        </message>
        <message id="home.select_node">
            <source>home.select_node</source>
            <translation>选择节点</translation>
        </message>
        <message id="home.speed_test">
            <source>home.speed_test</source>
            <translation>测速</translation>
        </message>
        <message id="home.starting">
            <source>home.starting</source>
            <translation>正在启动…</translation>
        </message>
        <message id="home.system_proxy">
            <source>home.system_proxy</source>
            <translation>系统代理</translation>
        </message>
        <message id="home.toggle_failed">
            <source>home.toggle_failed</source>
            <translation>切换增强模式失败，请稍后重试</translation>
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
            <translation>长期有效</translation>
        </message>
        <message id="invite.commission_balance">
            <source>invite.commission_balance</source>
            <translation>佣金余额</translation>
        </message>
        <message id="invite.commission_detail">
            <source>invite.commission_detail</source>
            <translation>佣金记录</translation>
        </message>
        <message id="invite.commission_rate">
            <source>invite.commission_rate</source>
            <translation>佣金比例</translation>
        </message>
        <message id="invite.confirm_withdraw">
            <source>invite.confirm_withdraw</source>
            <translation>确认提现</translation>
        </message>
        <message id="invite.confirming">
            <source>invite.confirming</source>
            <translation>确认中</translation>
        </message>
        <message id="invite.copy_code">
            <source>invite.copy_code</source>
            <translation>复制邀请码</translation>
        </message>
        <message id="invite.enter_withdraw_account">
            <source>invite.enter_withdraw_account</source>
            <translation>请输入提现账号</translation>
        </message>
        <message id="invite.generate">
            <source>invite.generate</source>
            <translation>生成邀请码</translation>
        </message>
        <message id="invite.generate_failed">
            <source>invite.generate_failed</source>
            <translation>生成邀请码失败</translation>
        </message>
        <message id="invite.invite_code">
            <source>invite.invite_code</source>
            <translation>邀请码</translation>
        </message>
        <message id="invite.invited_users">
            <source>invite.invited_users</source>
            <translation>已邀请人数</translation>
        </message>
        <message id="invite.link_copied">
            <source>invite.link_copied</source>
            <translation>邀请码已复制</translation>
        </message>
        <message id="invite.no_code_hint">
            <source>invite.no_code_hint</source>
            <translation>还没有邀请码，点击右侧生成</translation>
        </message>
        <message id="invite.title">
            <source>invite.title</source>
            <translation>邀请返利</translation>
        </message>
        <message id="invite.total_commission">
            <source>invite.total_commission</source>
            <translation>累计佣金</translation>
        </message>
        <message id="invite.transfer">
            <source>invite.transfer</source>
            <translation>划转到余额</translation>
        </message>
        <message id="invite.transfer_amount">
            <source>invite.transfer_amount</source>
            <translation>请输入不超过佣金余额的整数金额</translation>
        </message>
        <message id="invite.transfer_failed">
            <source>invite.transfer_failed</source>
            <translation>划转失败</translation>
        </message>
        <message id="invite.transfer_success">
            <source>invite.transfer_success</source>
            <translation>已划转到账户余额</translation>
        </message>
        <message id="invite.withdraw">
            <source>invite.withdraw</source>
            <translation>提现</translation>
        </message>
        <message id="invite.withdraw_amount">
            <source>invite.withdraw_amount</source>
            <translation>请选择提现方式并填写账号</translation>
        </message>
        <message id="invite.withdraw_closed">
            <source>invite.withdraw_closed</source>
            <translation>暂不支持提现</translation>
        </message>
        <message id="invite.withdraw_success">
            <source>invite.withdraw_success</source>
            <translation>提现申请已提交</translation>
        </message>
        <message id="network.operation_failed">
            <source>network.operation_failed</source>
            <translation>操作失败，请稍后重试</translation>
        </message>
        <message id="network.timeout">
            <source>network.timeout</source>
            <translation>请求超时，请检查网络后重试</translation>
        </message>
        <message id="network.unreachable">
            <source>network.unreachable</source>
            <translation>无法连接服务器，请检查网络</translation>
        </message>
        <message id="notify.expired_body">
            <source>notify.expired_body</source>
            <translation>续费后即可继续使用。</translation>
        </message>
        <message id="notify.expired_title">
            <source>notify.expired_title</source>
            <translation>套餐已到期</translation>
        </message>
        <message id="notify.expiry_body_day">
            <source>notify.expiry_body_day</source>
            <translation>套餐将在一天内到期，续费可继续使用。</translation>
        </message>
        <message id="notify.expiry_body_days">
            <source>notify.expiry_body_days</source>
            <translation>套餐将在 %1 天内到期，续费可继续使用。</translation>
        </message>
        <message id="notify.expiry_title">
            <source>notify.expiry_title</source>
            <translation>套餐即将到期</translation>
        </message>
        <message id="notify.open_purchase">
            <source>notify.open_purchase</source>
            <translation>去续费</translation>
        </message>
        <message id="notify.traffic_body">
            <source>notify.traffic_body</source>
            <translation>已使用套餐流量的 %1%。</translation>
        </message>
        <message id="notify.traffic_title">
            <source>notify.traffic_title</source>
            <translation>流量即将用完</translation>
        </message>
        <message id="orders.cancel_order">
            <source>orders.cancel_order</source>
            <translation>取消订单</translation>
        </message>
        <message id="orders.no_orders">
            <source>orders.no_orders</source>
            <translation>暂无订单</translation>
        </message>
        <message id="orders.order_detail">
            <source>orders.order_detail</source>
            <translation>订单详情</translation>
        </message>
        <message id="orders.order_no">
            <source>orders.order_no</source>
            <translation>订单号</translation>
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
            <translation>我的订单</translation>
        </message>
        <message id="purchase.actual_amount">
            <source>purchase.actual_amount</source>
            <translation>实付金额</translation>
        </message>
        <message id="purchase.balance_deduct">
            <source>purchase.balance_deduct</source>
            <translation>余额抵扣</translation>
        </message>
        <message id="purchase.billing_period">
            <source>purchase.billing_period</source>
            <translation>付款周期</translation>
        </message>
        <message id="purchase.confirm_pay_title">
            <source>purchase.confirm_pay_title</source>
            <translation>确认支付</translation>
        </message>
        <message id="purchase.cost_detail">
            <source>purchase.cost_detail</source>
            <translation>费用明细</translation>
        </message>
        <message id="purchase.coupon">
            <source>purchase.coupon</source>
            <translation>优惠券</translation>
        </message>
        <message id="purchase.coupon_cleared">
            <source>purchase.coupon_cleared</source>
            <translation>所选周期不适用此优惠券，已移除</translation>
        </message>
        <message id="purchase.coupon_hint">
            <source>purchase.coupon_hint</source>
            <translation>输入优惠码</translation>
        </message>
        <message id="purchase.coupon_invalid">
            <source>purchase.coupon_invalid</source>
            <translation>优惠券无效</translation>
        </message>
        <message id="purchase.coupon_not_applicable">
            <source>purchase.coupon_not_applicable</source>
            <translation>此优惠券不适用于所选周期</translation>
        </message>
        <message id="purchase.deposit">
            <source>purchase.deposit</source>
            <translation>充值</translation>
        </message>
        <message id="purchase.discount">
            <source>purchase.discount</source>
            <translation>优惠</translation>
        </message>
        <message id="purchase.fee">
            <source>purchase.fee</source>
            <translation>手续费</translation>
        </message>
        <message id="purchase.fee_amount">
            <source>purchase.fee_amount</source>
            <translation>手续费 %1</translation>
        </message>
        <message id="purchase.fetch_failed">
            <source>purchase.fetch_failed</source>
            <translation>获取套餐失败</translation>
        </message>
        <message id="purchase.free">
            <source>purchase.free</source>
            <translation>免费</translation>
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
            <translation>含手续费 %1</translation>
        </message>
        <message id="purchase.method_not_supported">
            <source>purchase.method_not_supported</source>
            <translation>此支付方式无法在电脑上打开，请选择其他方式</translation>
        </message>
        <message id="purchase.monthly">
            <source>purchase.monthly</source>
            <translation>月付</translation>
        </message>
        <message id="purchase.no_payment_method">
            <source>purchase.no_payment_method</source>
            <translation>暂无可用的支付方式</translation>
        </message>
        <message id="purchase.no_plans">
            <source>purchase.no_plans</source>
            <translation>暂无可购买的套餐</translation>
        </message>
        <message id="purchase.one_time">
            <source>purchase.one_time</source>
            <translation>一次性</translation>
        </message>
        <message id="purchase.order_amount">
            <source>purchase.order_amount</source>
            <translation>订单金额</translation>
        </message>
        <message id="purchase.order_failed">
            <source>purchase.order_failed</source>
            <translation>创建订单失败</translation>
        </message>
        <message id="purchase.order_info">
            <source>purchase.order_info</source>
            <translation>订单信息</translation>
        </message>
        <message id="purchase.pay_failed">
            <source>purchase.pay_failed</source>
            <translation>支付失败</translation>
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
            <translation>套餐金额</translation>
        </message>
        <message id="purchase.plan_balance_deduct">
            <source>purchase.plan_balance_deduct</source>
            <translation>旧套餐折抵</translation>
        </message>
        <message id="purchase.plan_info">
            <source>purchase.plan_info</source>
            <translation>套餐信息</translation>
        </message>
        <message id="purchase.pull_retry">
            <source>purchase.pull_retry</source>
            <translation>下拉重试</translation>
        </message>
        <message id="purchase.quarterly">
            <source>purchase.quarterly</source>
            <translation>季付</translation>
        </message>
        <message id="purchase.recurring">
            <source>purchase.recurring</source>
            <translation>周期套餐</translation>
        </message>
        <message id="purchase.refund_amount">
            <source>purchase.refund_amount</source>
            <translation>退款金额</translation>
        </message>
        <message id="purchase.refund_to_balance">
            <source>purchase.refund_to_balance</source>
            <translation>退回余额</translation>
        </message>
        <message id="purchase.reset_traffic">
            <source>purchase.reset_traffic</source>
            <translation>重置流量</translation>
        </message>
        <message id="purchase.submit_order">
            <source>purchase.submit_order</source>
            <translation>提交订单</translation>
        </message>
        <message id="purchase.subtitle">
            <source>purchase.subtitle</source>
            <translation>选择适合你的套餐</translation>
        </message>
        <message id="purchase.three_years">
            <source>purchase.three_years</source>
            <translation>三年付</translation>
        </message>
        <message id="purchase.title">
            <source>purchase.title</source>
            <translation>购买套餐</translation>
        </message>
        <message id="purchase.total">
            <source>purchase.total</source>
            <translation>合计</translation>
        </message>
        <message id="purchase.traffic_pack">
            <source>purchase.traffic_pack</source>
            <translation>流量包</translation>
        </message>
        <message id="purchase.two_years">
            <source>purchase.two_years</source>
            <translation>两年付</translation>
        </message>
        <message id="purchase.verify">
            <source>purchase.verify</source>
            <translation>验证</translation>
        </message>
        <message id="purchase.yearly">
            <source>purchase.yearly</source>
            <translation>年付</translation>
        </message>
        <message id="redeem.code_hint">
            <source>redeem.code_hint</source>
            <translation>礼品卡兑换码</translation>
        </message>
        <message id="redeem.error_already_used">
            <source>redeem.error_already_used</source>
            <translation>你已使用过此礼品卡</translation>
        </message>
        <message id="redeem.error_empty">
            <source>redeem.error_empty</source>
            <translation>请输入兑换码</translation>
        </message>
        <message id="redeem.error_expired">
            <source>redeem.error_expired</source>
            <translation>礼品卡已过期</translation>
        </message>
        <message id="redeem.error_failed">
            <source>redeem.error_failed</source>
            <translation>兑换失败，请稍后重试</translation>
        </message>
        <message id="redeem.error_limit_reached">
            <source>redeem.error_limit_reached</source>
            <translation>礼品卡已达使用上限</translation>
        </message>
        <message id="redeem.error_not_exist">
            <source>redeem.error_not_exist</source>
            <translation>礼品卡不存在</translation>
        </message>
        <message id="redeem.error_not_valid">
            <source>redeem.error_not_valid</source>
            <translation>礼品卡尚未生效</translation>
        </message>
        <message id="redeem.reward_balance">
            <source>redeem.reward_balance</source>
            <translation>余额 ¥%1</translation>
        </message>
        <message id="redeem.reward_device_limit">
            <source>redeem.reward_device_limit</source>
            <translation>设备数 %1 台</translation>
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
            <translation>立即兑换</translation>
        </message>
        <message id="redeem.submitting">
            <source>redeem.submitting</source>
            <translation>兑换中…</translation>
        </message>
        <message id="redeem.subtitle">
            <source>redeem.subtitle</source>
            <translation>输入礼品卡兑换码领取奖励</translation>
        </message>
        <message id="redeem.success_aggregate">
            <source>redeem.success_aggregate</source>
            <translation>兑换成功：%1</translation>
        </message>
        <message id="redeem.success_balance">
            <source>redeem.success_balance</source>
            <translation>兑换成功，余额增加 ¥%1</translation>
        </message>
        <message id="redeem.success_duration">
            <source>redeem.success_duration</source>
            <translation>兑换成功，套餐延长 %1 天</translation>
        </message>
        <message id="redeem.success_other">
            <source>redeem.success_other</source>
            <translation>兑换成功 %1</translation>
        </message>
        <message id="redeem.success_plan">
            <source>redeem.success_plan</source>
            <translation>兑换成功，获得 %1 天套餐</translation>
        </message>
        <message id="redeem.success_plan_unlimited">
            <source>redeem.success_plan_unlimited</source>
            <translation>兑换成功，获得长期有效的套餐</translation>
        </message>
        <message id="redeem.success_reset">
            <source>redeem.success_reset</source>
            <translation>兑换成功，流量已重置</translation>
        </message>
        <message id="redeem.success_traffic">
            <source>redeem.success_traffic</source>
            <translation>兑换成功，增加 %1 流量</translation>
        </message>
        <message id="redeem.title">
            <source>redeem.title</source>
            <translation>兑换礼品卡</translation>
        </message>
        <message id="settings.account_info">
            <source>settings.account_info</source>
            <translation>账户信息</translation>
        </message>
        <message id="settings.advanced">
            <source>settings.advanced</source>
            <translation>高级设置</translation>
        </message>
        <message id="settings.allow_lan_connection">
            <source>settings.allow_lan_connection</source>
            <translation>允许局域网连接</translation>
        </message>
        <message id="settings.allow_lan_desc">
            <source>settings.allow_lan_desc</source>
            <translation>局域网内的其他设备可通过本机代理上网</translation>
        </message>
        <message id="settings.appearance">
            <source>settings.appearance</source>
            <translation>外观</translation>
        </message>
        <message id="settings.auto_renewal">
            <source>settings.auto_renewal</source>
            <translation>自动续费</translation>
        </message>
        <message id="settings.balance">
            <source>settings.balance</source>
            <translation>余额</translation>
        </message>
        <message id="settings.change_failed">
            <source>settings.change_failed</source>
            <translation>修改失败</translation>
        </message>
        <message id="settings.change_password">
            <source>settings.change_password</source>
            <translation>修改密码</translation>
        </message>
        <message id="settings.check_update">
            <source>settings.check_update</source>
            <translation>检查更新</translation>
        </message>
        <message id="settings.clear_log">
            <source>settings.clear_log</source>
            <translation>清空日志</translation>
        </message>
        <message id="settings.confirm_change">
            <source>settings.confirm_change</source>
            <translation>确认修改</translation>
        </message>
        <message id="settings.confirm_logout">
            <source>settings.confirm_logout</source>
            <translation>确认退出</translation>
        </message>
        <message id="settings.confirm_new_password">
            <source>settings.confirm_new_password</source>
            <translation>确认新密码</translation>
        </message>
        <message id="settings.copied_addr">
            <source>settings.copied_addr</source>
            <translation>已复制 %1</translation>
        </message>
        <message id="settings.copy_all">
            <source>settings.copy_all</source>
            <translation>复制全部</translation>
        </message>
        <message id="settings.dark">
            <source>settings.dark</source>
            <translation>深色</translation>
        </message>
        <message id="settings.debug_log">
            <source>settings.debug_log</source>
            <translation>调试日志</translation>
        </message>
        <message id="settings.debug_log_unlocked">
            <source>settings.debug_log_unlocked</source>
            <translation>已开启调试日志</translation>
        </message>
        <message id="settings.fill_password">
            <source>settings.fill_password</source>
            <translation>请填写当前密码和新密码</translation>
        </message>
        <message id="settings.follow_system">
            <source>settings.follow_system</source>
            <translation>系统</translation>
        </message>
        <message id="settings.global_mode">
            <source>settings.global_mode</source>
            <translation>全局</translation>
        </message>
        <message id="settings.invite">
            <source>settings.invite</source>
            <translation>邀请返利</translation>
        </message>
        <message id="settings.lan_disabled">
            <source>settings.lan_disabled</source>
            <translation>已关闭局域网连接</translation>
        </message>
        <message id="settings.lan_enabled">
            <source>settings.lan_enabled</source>
            <translation>已允许局域网连接</translation>
        </message>
        <message id="settings.language">
            <source>settings.language</source>
            <translation>语言</translation>
        </message>
        <message id="settings.launch_at_login">
            <source>settings.launch_at_login</source>
            <translation>登录时启动并连接</translation>
        </message>
        <message id="settings.launch_at_login_desc">
            <source>settings.launch_at_login_desc</source>
            <translation>登录系统后自动启动，并恢复上次的系统代理、增强模式和节点</translation>
        </message>
        <message id="settings.launch_at_login_failed">
            <source>settings.launch_at_login_failed</source>
            <translation>无法更改登录启动项：%1</translation>
        </message>
        <message id="settings.light">
            <source>settings.light</source>
            <translation>浅色</translation>
        </message>
        <message id="settings.logout_desc">
            <source>settings.logout_desc</source>
            <translation>退出后将关闭代理并断开连接，需要重新登录才能使用。</translation>
        </message>
        <message id="settings.mixed_port">
            <source>settings.mixed_port</source>
            <translation>混合代理</translation>
        </message>
        <message id="settings.mixed_port_desc">
            <source>settings.mixed_port_desc</source>
            <translation>HTTP 与 SOCKS5 共用的本地地址</translation>
        </message>
        <message id="settings.more_info">
            <source>settings.more_info</source>
            <translation>更多</translation>
        </message>
        <message id="settings.my_orders">
            <source>settings.my_orders</source>
            <translation>我的订单</translation>
        </message>
        <message id="settings.my_tickets">
            <source>settings.my_tickets</source>
            <translation>我的工单</translation>
        </message>
        <message id="settings.new_password">
            <source>settings.new_password</source>
            <translation>新密码</translation>
        </message>
        <message id="settings.not_running">
            <source>settings.not_running</source>
            <translation>未运行</translation>
        </message>
        <message id="settings.official_website">
            <source>settings.official_website</source>
            <translation>官方网站</translation>
        </message>
        <message id="settings.old_password">
            <source>settings.old_password</source>
            <translation>当前密码</translation>
        </message>
        <message id="settings.open_failed">
            <source>settings.open_failed</source>
            <translation>无法打开网站</translation>
        </message>
        <message id="settings.password_changed">
            <source>settings.password_changed</source>
            <translation>密码已修改</translation>
        </message>
        <message id="settings.password_mismatch">
            <source>settings.password_mismatch</source>
            <translation>两次输入的新密码不一致</translation>
        </message>
        <message id="settings.password_too_short">
            <source>settings.password_too_short</source>
            <translation>新密码至少需要 8 个字符</translation>
        </message>
        <message id="settings.plan_reminders">
            <source>settings.plan_reminders</source>
            <translation>流量与到期提醒</translation>
        </message>
        <message id="settings.proxy_port">
            <source>settings.proxy_port</source>
            <translation>代理端口</translation>
        </message>
        <message id="settings.proxy_preference">
            <source>settings.proxy_preference</source>
            <translation>代理偏好</translation>
        </message>
        <message id="settings.pull_reload_account">
            <source>settings.pull_reload_account</source>
            <translation>账户信息加载失败，下拉重试</translation>
        </message>
        <message id="settings.routing_rules">
            <source>settings.routing_rules</source>
            <translation>路由模式</translation>
        </message>
        <message id="settings.rule_mode">
            <source>settings.rule_mode</source>
            <translation>规则</translation>
        </message>
        <message id="settings.submitting">
            <source>settings.submitting</source>
            <translation>提交中…</translation>
        </message>
        <message id="settings.subscription_copied">
            <source>settings.subscription_copied</source>
            <translation>订阅链接已复制</translation>
        </message>
        <message id="settings.subscription_copy">
            <source>settings.subscription_copy</source>
            <translation>复制链接</translation>
        </message>
        <message id="settings.subscription_hide">
            <source>settings.subscription_hide</source>
            <translation>隐藏</translation>
        </message>
        <message id="settings.subscription_qr">
            <source>settings.subscription_qr</source>
            <translation>在手机上导入</translation>
        </message>
        <message id="settings.subscription_qr_a11y">
            <source>settings.subscription_qr_a11y</source>
            <translation>订阅链接二维码</translation>
        </message>
        <message id="settings.subscription_reveal">
            <source>settings.subscription_reveal</source>
            <translation>点击显示订阅二维码</translation>
        </message>
        <message id="settings.subscription_warning">
            <source>settings.subscription_warning</source>
            <translation>订阅链接等同于密码，切勿分享给他人。</translation>
        </message>
        <message id="settings.subtitle">
            <source>settings.subtitle</source>
            <translation>账户、外观与代理偏好</translation>
        </message>
        <message id="settings.support">
            <source>settings.support</source>
            <translation>在线客服</translation>
        </message>
        <message id="settings.theme_mode">
            <source>settings.theme_mode</source>
            <translation>主题</translation>
        </message>
        <message id="settings.title">
            <source>settings.title</source>
            <translation>设置</translation>
        </message>
        <message id="settings.traffic_log">
            <source>settings.traffic_log</source>
            <translation>流量明细</translation>
        </message>
        <message id="settings.webview_load_failed">
            <source>settings.webview_load_failed</source>
            <translation>聊天页面加载失败</translation>
        </message>
        <message id="singbox.auth_cancelled">
            <source>singbox.auth_cancelled</source>
            <translation>您取消了授权，增强模式需要管理员权限才能启动</translation>
        </message>
        <message id="singbox.binary_missing">
            <source>singbox.binary_missing</source>
            <translation>sing-box 启动失败：找不到内核程序，请重新安装客户端</translation>
        </message>
        <message id="singbox.binary_not_found">
            <source>singbox.binary_not_found</source>
            <translation>未找到内核程序（已尝试：%1）</translation>
        </message>
        <message id="singbox.config_write_failed">
            <source>singbox.config_write_failed</source>
            <translation>无法写入核心配置文件 %1</translation>
        </message>
        <message id="singbox.core_exit_code">
            <source>singbox.core_exit_code</source>
            <translation>退出码 %1</translation>
        </message>
        <message id="singbox.core_exit_signal">
            <source>singbox.core_exit_signal</source>
            <translation>信号 %1</translation>
        </message>
        <message id="singbox.core_not_answering">
            <source>singbox.core_not_answering</source>
            <translation>核心无响应</translation>
        </message>
        <message id="singbox.core_not_running">
            <source>singbox.core_not_running</source>
            <translation>唤醒后核心未运行</translation>
        </message>
        <message id="singbox.data_folder_failed">
            <source>singbox.data_folder_failed</source>
            <translation>无法使用数据文件夹 %1：%2</translation>
        </message>
        <message id="singbox.elevation_unavailable">
            <source>singbox.elevation_unavailable</source>
            <translation>增强模式需要管理员权限，但系统无法弹出授权请求。请安装或启用系统的授权组件（Linux 上为 polkit 的 pkexec）后重试，或先改用系统代理。</translation>
        </message>
        <message id="singbox.install_permission_failed">
            <source>singbox.install_permission_failed</source>
            <translation>无法安装内核程序，请检查文件权限</translation>
        </message>
        <message id="singbox.parse_failed">
            <source>singbox.parse_failed</source>
            <translation>订阅数据解析失败</translation>
        </message>
        <message id="singbox.process_exited_early">
            <source>singbox.process_exited_early</source>
            <translation>内核进程启动后立即退出</translation>
        </message>
        <message id="singbox.start_failed">
            <source>singbox.start_failed</source>
            <translation>sing-box 启动失败，请稍后重试</translation>
        </message>
        <message id="singbox.start_failed_detail">
            <source>singbox.start_failed_detail</source>
            <translation>sing-box 启动失败：%1</translation>
        </message>
        <message id="singbox.system_proxy_failed">
            <source>singbox.system_proxy_failed</source>
            <translation>无法设置系统代理</translation>
        </message>
        <message id="singbox.unknown_error">
            <source>singbox.unknown_error</source>
            <translation>未知错误</translation>
        </message>
        <message id="tab.home">
            <source>tab.home</source>
            <translation>首页</translation>
        </message>
        <message id="tab.purchase">
            <source>tab.purchase</source>
            <translation>购买</translation>
        </message>
        <message id="tab.settings">
            <source>tab.settings</source>
            <translation>设置</translation>
        </message>
        <message id="ticket.attach_diagnostics">
            <source>ticket.attach_diagnostics</source>
            <translation>附加诊断信息</translation>
        </message>
        <message id="ticket.close_failed">
            <source>ticket.close_failed</source>
            <translation>关闭工单失败</translation>
        </message>
        <message id="ticket.content">
            <source>ticket.content</source>
            <translation>请描述您的问题</translation>
        </message>
        <message id="ticket.create">
            <source>ticket.create</source>
            <translation>新建工单</translation>
        </message>
        <message id="ticket.diagnostics_hint">
            <source>ticket.diagnostics_hint</source>
            <translation>以下内容将附在第一条消息之后，令牌、密码、邮箱、IP 等已移除。</translation>
        </message>
        <message id="ticket.no_tickets">
            <source>ticket.no_tickets</source>
            <translation>暂无工单</translation>
        </message>
        <message id="ticket.reply">
            <source>ticket.reply</source>
            <translation>输入回复内容</translation>
        </message>
        <message id="ticket.send">
            <source>ticket.send</source>
            <translation>发送</translation>
        </message>
        <message id="ticket.send_failed">
            <source>ticket.send_failed</source>
            <translation>发送失败</translation>
        </message>
        <message id="ticket.status_closed">
            <source>ticket.status_closed</source>
            <translation>已关闭</translation>
        </message>
        <message id="ticket.status_open">
            <source>ticket.status_open</source>
            <translation>待回复</translation>
        </message>
        <message id="ticket.status_replied">
            <source>ticket.status_replied</source>
            <translation>已回复</translation>
        </message>
        <message id="ticket.subject">
            <source>ticket.subject</source>
            <translation>主题</translation>
        </message>
        <message id="ticket.submit">
            <source>ticket.submit</source>
            <translation>工单已提交</translation>
        </message>
        <message id="ticket.title">
            <source>ticket.title</source>
            <translation>我的工单</translation>
        </message>
        <message id="traffic.download">
            <source>traffic.download</source>
            <translation>下载</translation>
        </message>
        <message id="traffic.expired">
            <source>traffic.expired</source>
            <translation>已过期</translation>
        </message>
        <message id="traffic.expiry">
            <source>traffic.expiry</source>
            <translation>到期时间</translation>
        </message>
        <message id="traffic.no_records">
            <source>traffic.no_records</source>
            <translation>暂无流量记录</translation>
        </message>
        <message id="traffic.remaining">
            <source>traffic.remaining</source>
            <translation>流量</translation>
        </message>
        <message id="traffic.reset_in_days">
            <source>traffic.reset_in_days</source>
            <translation>%1 天后重置流量</translation>
        </message>
        <message id="traffic.upload">
            <source>traffic.upload</source>
            <translation>上传</translation>
        </message>
        <message id="tray.enhanced_mode">
            <source>tray.enhanced_mode</source>
            <translation>增强模式</translation>
        </message>
        <message id="tray.node_submenu">
            <source>tray.node_submenu</source>
            <translation>切换节点</translation>
        </message>
        <message id="tray.quit">
            <source>tray.quit</source>
            <translation>退出</translation>
        </message>
        <message id="tray.show_window">
            <source>tray.show_window</source>
            <translation>显示主窗口</translation>
        </message>
        <message id="tray.system_proxy">
            <source>tray.system_proxy</source>
            <translation>系统代理</translation>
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
            <translation>检查更新失败</translation>
        </message>
        <message id="update.check_retry">
            <source>update.check_retry</source>
            <translation>检查更新失败，请稍后重试</translation>
        </message>
        <message id="update.current_version">
            <source>update.current_version</source>
            <translation>当前版本 %1，最新版本 %2</translation>
        </message>
        <message id="update.go_update">
            <source>update.go_update</source>
            <translation>立即更新</translation>
        </message>
        <message id="update.later">
            <source>update.later</source>
            <translation>稍后再说</translation>
        </message>
        <message id="update.new_version">
            <source>update.new_version</source>
            <translation>发现新版本</translation>
        </message>
        <message id="update.no_subscribe_info">
            <source>update.no_subscribe_info</source>
            <translation>暂无订阅信息，无法检查更新</translation>
        </message>
    </context>
</TS>
