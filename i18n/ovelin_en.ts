<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
    <context>
        <name>Ovelin</name>
        <message id="a11y.back">
            <source>a11y.back</source>
            <translation>Back</translation>
        </message>
        <message id="a11y.busy">
            <source>a11y.busy</source>
            <translation>Please wait</translation>
        </message>
        <message id="a11y.close">
            <source>a11y.close</source>
            <translation>Close</translation>
        </message>
        <message id="a11y.copy">
            <source>a11y.copy</source>
            <translation>Copy</translation>
        </message>
        <message id="a11y.email_domains">
            <source>a11y.email_domains</source>
            <translation>Choose an e-mail domain</translation>
        </message>
        <message id="a11y.hide_password">
            <source>a11y.hide_password</source>
            <translation>Hide password</translation>
        </message>
        <message id="a11y.latency_ms">
            <source>a11y.latency_ms</source>
            <translation>Latency %1 ms</translation>
        </message>
        <message id="a11y.latency_untested">
            <source>a11y.latency_untested</source>
            <translation>No latency result</translation>
        </message>
        <message id="a11y.node_count">
            <source>a11y.node_count</source>
            <translation>%1 nodes</translation>
        </message>
        <message id="a11y.node_list">
            <source>a11y.node_list</source>
            <translation>Node list</translation>
        </message>
        <message id="a11y.page_of">
            <source>a11y.page_of</source>
            <translation>%1 of %2</translation>
        </message>
        <message id="a11y.refresh_subscription">
            <source>a11y.refresh_subscription</source>
            <translation>Refresh subscription</translation>
        </message>
        <message id="a11y.selected">
            <source>a11y.selected</source>
            <translation>Selected</translation>
        </message>
        <message id="a11y.show_password">
            <source>a11y.show_password</source>
            <translation>Show password</translation>
        </message>
        <message id="a11y.tab_bar">
            <source>a11y.tab_bar</source>
            <translation>Pages</translation>
        </message>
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
        <message id="auth.code_hint">
            <source>auth.code_hint</source>
            <translation>Enter the e-mail code</translation>
        </message>
        <message id="auth.code_sent">
            <source>auth.code_sent</source>
            <translation>Code sent. Check your mailbox</translation>
        </message>
        <message id="auth.confirm_password_hint">
            <source>auth.confirm_password_hint</source>
            <translation>Confirm password</translation>
        </message>
        <message id="auth.email">
            <source>auth.email</source>
            <translation>Email</translation>
        </message>
        <message id="auth.email_first">
            <source>auth.email_first</source>
            <translation>Enter your e-mail first</translation>
        </message>
        <message id="auth.email_hint">
            <source>auth.email_hint</source>
            <translation>E-mail address</translation>
        </message>
        <message id="auth.enter_email_password">
            <source>auth.enter_email_password</source>
            <translation>Enter your e-mail and password</translation>
        </message>
        <message id="auth.fill_all_fields">
            <source>auth.fill_all_fields</source>
            <translation>Fill in all the fields</translation>
        </message>
        <message id="auth.forgot_password_question">
            <source>auth.forgot_password_question</source>
            <translation>Forgot password?</translation>
        </message>
        <message id="auth.invite_code">
            <source>auth.invite_code</source>
            <translation>Invitation code (optional)</translation>
        </message>
        <message id="auth.invite_code_required">
            <source>auth.invite_code_required</source>
            <translation>Invitation code (required)</translation>
        </message>
        <message id="auth.login_button">
            <source>auth.login_button</source>
            <translation>Sign in</translation>
        </message>
        <message id="auth.login_check_credentials">
            <source>auth.login_check_credentials</source>
            <translation>Sign-in failed. Check your e-mail and password</translation>
        </message>
        <message id="auth.login_subtitle">
            <source>auth.login_subtitle</source>
            <translation>Sign in to your account to continue</translation>
        </message>
        <message id="auth.login_title">
            <source>auth.login_title</source>
            <translation>Welcome to %1</translation>
        </message>
        <message id="auth.logout">
            <source>auth.logout</source>
            <translation>Sign out</translation>
        </message>
        <message id="auth.new_password_hint">
            <source>auth.new_password_hint</source>
            <translation>Set a password</translation>
        </message>
        <message id="auth.no_account_question">
            <source>auth.no_account_question</source>
            <translation>No account? Sign up</translation>
        </message>
        <message id="auth.password_hint">
            <source>auth.password_hint</source>
            <translation>Password</translation>
        </message>
        <message id="auth.password_mismatch">
            <source>auth.password_mismatch</source>
            <translation>The passwords do not match</translation>
        </message>
        <message id="auth.password_reset_ok">
            <source>auth.password_reset_ok</source>
            <translation>Password reset. Sign in with the new one</translation>
        </message>
        <message id="auth.register_button">
            <source>auth.register_button</source>
            <translation>Sign up</translation>
        </message>
        <message id="auth.register_retry">
            <source>auth.register_retry</source>
            <translation>Sign-up failed. Try again later</translation>
        </message>
        <message id="auth.register_subtitle">
            <source>auth.register_subtitle</source>
            <translation>Fill in the details below to sign up</translation>
        </message>
        <message id="auth.register_success">
            <source>auth.register_success</source>
            <translation>Account created. Please sign in</translation>
        </message>
        <message id="auth.register_title">
            <source>auth.register_title</source>
            <translation>Create an account</translation>
        </message>
        <message id="auth.reset_button">
            <source>auth.reset_button</source>
            <translation>Reset password</translation>
        </message>
        <message id="auth.reset_password">
            <source>auth.reset_password</source>
            <translation>Reset password</translation>
        </message>
        <message id="auth.reset_retry">
            <source>auth.reset_retry</source>
            <translation>Reset failed. Try again later</translation>
        </message>
        <message id="auth.reset_subtitle">
            <source>auth.reset_subtitle</source>
            <translation>Set a new password with a code sent to your e-mail</translation>
        </message>
        <message id="auth.send_code">
            <source>auth.send_code</source>
            <translation>Send code</translation>
        </message>
        <message id="auth.send_code_failed">
            <source>auth.send_code_failed</source>
            <translation>Could not send the code. Try again later</translation>
        </message>
        <message id="auth.username_hint">
            <source>auth.username_hint</source>
            <translation>E-mail user name</translation>
        </message>
        <message id="chat.engine_stopped">
            <source>chat.engine_stopped</source>
            <translation>The web view stopped unexpectedly</translation>
        </message>
        <message id="chat.engine_unavailable">
            <source>chat.engine_unavailable</source>
            <translation>The web view could not be started</translation>
        </message>
        <message id="common.cancel">
            <source>common.cancel</source>
            <translation>Cancel</translation>
        </message>
        <message id="common.close">
            <source>common.close</source>
            <translation>Close</translation>
        </message>
        <message id="common.confirm">
            <source>common.confirm</source>
            <translation>Confirm</translation>
        </message>
        <message id="common.copy">
            <source>common.copy</source>
            <translation>Copied</translation>
        </message>
        <message id="common.disabled">
            <source>common.disabled</source>
            <translation>Off</translation>
        </message>
        <message id="common.enabled">
            <source>common.enabled</source>
            <translation>On</translation>
        </message>
        <message id="common.last_update">
            <source>common.last_update</source>
            <translation>Last updated %1</translation>
        </message>
        <message id="common.load_failed">
            <source>common.load_failed</source>
            <translation>Could not load</translation>
        </message>
        <message id="common.loading">
            <source>common.loading</source>
            <translation>Loading…</translation>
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
        <message id="common.submit_failed">
            <source>common.submit_failed</source>
            <translation>Could not save</translation>
        </message>
        <message id="deposit.action">
            <source>deposit.action</source>
            <translation>Top up</translation>
        </message>
        <message id="deposit.actual_received">
            <source>deposit.actual_received</source>
            <translation>Credited</translation>
        </message>
        <message id="deposit.amount_hint">
            <source>deposit.amount_hint</source>
            <translation>A whole number, 1–1000</translation>
        </message>
        <message id="deposit.amount_label">
            <source>deposit.amount_label</source>
            <translation>Deposit amount</translation>
        </message>
        <message id="deposit.amount_max">
            <source>deposit.amount_max</source>
            <translation>The deposit can be at most ¥1000</translation>
        </message>
        <message id="deposit.amount_min">
            <source>deposit.amount_min</source>
            <translation>The deposit must be at least ¥1</translation>
        </message>
        <message id="deposit.amount_range">
            <source>deposit.amount_range</source>
            <translation>¥1 to ¥1000 per deposit, whole yuan only</translation>
        </message>
        <message id="deposit.amount_step">
            <source>deposit.amount_step</source>
            <translation>Amount</translation>
        </message>
        <message id="deposit.bonus_amount">
            <source>deposit.bonus_amount</source>
            <translation>Bonus</translation>
        </message>
        <message id="deposit.custom_amount">
            <source>deposit.custom_amount</source>
            <translation>Custom amount</translation>
        </message>
        <message id="deposit.title">
            <source>deposit.title</source>
            <translation>Top up balance</translation>
        </message>
        <message id="deposit.whole_yuan_only">
            <source>deposit.whole_yuan_only</source>
            <translation>Enter a whole number of yuan</translation>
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
        <message id="home.active">
            <source>home.active</source>
            <translation>Active</translation>
        </message>
        <message id="home.admin_required">
            <source>home.admin_required</source>
            <translation>Enhanced mode needs administrator rights. Please allow it in the authorisation prompt and try again.</translation>
        </message>
        <message id="home.already_purchased">
            <source>home.already_purchased</source>
            <translation>I've bought one</translation>
        </message>
        <message id="home.auto_select">
            <source>home.auto_select</source>
            <translation>Automatic</translation>
        </message>
        <message id="home.buy_now">
            <source>home.buy_now</source>
            <translation>Buy now</translation>
        </message>
        <message id="home.buy_to_start">
            <source>home.buy_to_start</source>
            <translation>Buy a plan to get started</translation>
        </message>
        <message id="home.core_gave_up">
            <source>home.core_gave_up</source>
            <translation>The core keeps stopping (%1); automatic restarts are paused.</translation>
        </message>
        <message id="home.core_problem">
            <source>home.core_problem</source>
            <translation>The core is not running</translation>
        </message>
        <message id="home.core_stopped">
            <source>home.core_stopped</source>
            <translation>The core stopped (%1). Restarting…</translation>
        </message>
        <message id="home.current_plan">
            <source>home.current_plan</source>
            <translation>Current plan</translation>
        </message>
        <message id="home.days_unit">
            <source>home.days_unit</source>
            <translation>days</translation>
        </message>
        <message id="home.enhanced_mode">
            <source>home.enhanced_mode</source>
            <translation>Enhanced mode</translation>
        </message>
        <message id="home.expire_date">
            <source>home.expire_date</source>
            <translation>Expires %1</translation>
        </message>
        <message id="home.expired_date">
            <source>home.expired_date</source>
            <translation>Expired on %1</translation>
        </message>
        <message id="home.fetch_subscribe_failed">
            <source>home.fetch_subscribe_failed</source>
            <translation>Could not load your subscription</translation>
        </message>
        <message id="home.fetching_nodes">
            <source>home.fetching_nodes</source>
            <translation>Fetching nodes…</translation>
        </message>
        <message id="home.load_failed_retry">
            <source>home.load_failed_retry</source>
            <translation>Couldn't load. Tap to retry</translation>
        </message>
        <message id="home.no_subscription">
            <source>home.no_subscription</source>
            <translation>No subscription</translation>
        </message>
        <message id="home.node_line">
            <source>home.node_line</source>
            <translation>Current node</translation>
        </message>
        <message id="home.node_offline">
            <source>home.node_offline</source>
            <translation>offline</translation>
        </message>
        <message id="home.node_rate_a11y">
            <source>home.node_rate_a11y</source>
            <translation>Traffic rate %1</translation>
        </message>
        <message id="home.node_search">
            <source>home.node_search</source>
            <translation>Search nodes</translation>
        </message>
        <message id="home.node_search_clear">
            <source>home.node_search_clear</source>
            <translation>Clear search</translation>
        </message>
        <message id="home.node_search_empty">
            <source>home.node_search_empty</source>
            <translation>No matching nodes</translation>
        </message>
        <message id="home.node_sort">
            <source>home.node_sort</source>
            <translation>Sort</translation>
        </message>
        <message id="home.node_sort_fastest">
            <source>home.node_sort_fastest</source>
            <translation>Fastest first</translation>
        </message>
        <message id="home.node_sort_panel">
            <source>home.node_sort_panel</source>
            <translation>Panel order</translation>
        </message>
        <message id="home.preparing">
            <source>home.preparing</source>
            <translation>Preparing…</translation>
        </message>
        <message id="home.renew_plan">
            <source>home.renew_plan</source>
            <translation>Renew plan</translation>
        </message>
        <message id="home.reset_traffic">
            <source>home.reset_traffic</source>
            <translation>Reset traffic</translation>
        </message>
        <message id="home.select_node">
            <source>home.select_node</source>
            <translation>Select node</translation>
        </message>
        <message id="home.speed_test">
            <source>home.speed_test</source>
            <translation>Speed test</translation>
        </message>
        <message id="home.starting">
            <source>home.starting</source>
            <translation>Starting…</translation>
        </message>
        <message id="home.system_proxy">
            <source>home.system_proxy</source>
            <translation>System proxy</translation>
        </message>
        <message id="home.toggle_failed">
            <source>home.toggle_failed</source>
            <translation>Could not switch enhanced mode. Please try again later.</translation>
        </message>
        <message id="home.traffic_usage">
            <source>home.traffic_usage</source>
            <translation>Traffic used</translation>
        </message>
        <message id="home.unknown_plan">
            <source>home.unknown_plan</source>
            <translation>Unknown plan</translation>
        </message>
        <message id="home.unlimited">
            <source>home.unlimited</source>
            <translation>No expiry</translation>
        </message>
        <message id="invite.commission_balance">
            <source>invite.commission_balance</source>
            <translation>Commission balance</translation>
        </message>
        <message id="invite.commission_detail">
            <source>invite.commission_detail</source>
            <translation>Commission records</translation>
        </message>
        <message id="invite.commission_rate">
            <source>invite.commission_rate</source>
            <translation>Commission rate</translation>
        </message>
        <message id="invite.confirm_withdraw">
            <source>invite.confirm_withdraw</source>
            <translation>Request withdrawal</translation>
        </message>
        <message id="invite.confirming">
            <source>invite.confirming</source>
            <translation>Awaiting confirmation</translation>
        </message>
        <message id="invite.copy_code">
            <source>invite.copy_code</source>
            <translation>Copy the code</translation>
        </message>
        <message id="invite.enter_withdraw_account">
            <source>invite.enter_withdraw_account</source>
            <translation>Account to pay out to</translation>
        </message>
        <message id="invite.generate">
            <source>invite.generate</source>
            <translation>New code</translation>
        </message>
        <message id="invite.generate_failed">
            <source>invite.generate_failed</source>
            <translation>Could not make a new code</translation>
        </message>
        <message id="invite.invite_code">
            <source>invite.invite_code</source>
            <translation>Invitation code</translation>
        </message>
        <message id="invite.invited_users">
            <source>invite.invited_users</source>
            <translation>Invited users</translation>
        </message>
        <message id="invite.link_copied">
            <source>invite.link_copied</source>
            <translation>Code copied</translation>
        </message>
        <message id="invite.no_code_hint">
            <source>invite.no_code_hint</source>
            <translation>No code yet: make one with the button on the right</translation>
        </message>
        <message id="invite.title">
            <source>invite.title</source>
            <translation>Invite friends</translation>
        </message>
        <message id="invite.total_commission">
            <source>invite.total_commission</source>
            <translation>Total commission</translation>
        </message>
        <message id="invite.transfer">
            <source>invite.transfer</source>
            <translation>Move to balance</translation>
        </message>
        <message id="invite.transfer_amount">
            <source>invite.transfer_amount</source>
            <translation>Enter whole yuan, at most the commission balance</translation>
        </message>
        <message id="invite.transfer_failed">
            <source>invite.transfer_failed</source>
            <translation>Transfer failed</translation>
        </message>
        <message id="invite.transfer_success">
            <source>invite.transfer_success</source>
            <translation>Moved to your balance</translation>
        </message>
        <message id="invite.withdraw">
            <source>invite.withdraw</source>
            <translation>Withdraw</translation>
        </message>
        <message id="invite.withdraw_amount">
            <source>invite.withdraw_amount</source>
            <translation>Choose a method and enter an account</translation>
        </message>
        <message id="invite.withdraw_closed">
            <source>invite.withdraw_closed</source>
            <translation>Withdrawals are switched off</translation>
        </message>
        <message id="invite.withdraw_success">
            <source>invite.withdraw_success</source>
            <translation>Withdrawal requested</translation>
        </message>
        <message id="network.operation_failed">
            <source>network.operation_failed</source>
            <translation>Something went wrong, please try again</translation>
        </message>
        <message id="network.timeout">
            <source>network.timeout</source>
            <translation>The request timed out. Check your network and try again.</translation>
        </message>
        <message id="network.unreachable">
            <source>network.unreachable</source>
            <translation>Cannot reach the server. Check your network connection.</translation>
        </message>
        <message id="notify.expired_body">
            <source>notify.expired_body</source>
            <translation>Renew it to keep connecting.</translation>
        </message>
        <message id="notify.expired_title">
            <source>notify.expired_title</source>
            <translation>Your plan has ended</translation>
        </message>
        <message id="notify.expiry_body_day">
            <source>notify.expiry_body_day</source>
            <translation>Your plan ends within a day. Renew to keep connecting.</translation>
        </message>
        <message id="notify.expiry_body_days">
            <source>notify.expiry_body_days</source>
            <translation>Your plan ends within %1 days. Renew to keep connecting.</translation>
        </message>
        <message id="notify.expiry_title">
            <source>notify.expiry_title</source>
            <translation>Your plan ends soon</translation>
        </message>
        <message id="notify.open_purchase">
            <source>notify.open_purchase</source>
            <translation>Renew</translation>
        </message>
        <message id="notify.traffic_body">
            <source>notify.traffic_body</source>
            <translation>You have used %1% of your plan's traffic.</translation>
        </message>
        <message id="notify.traffic_title">
            <source>notify.traffic_title</source>
            <translation>Traffic running low</translation>
        </message>
        <message id="orders.cancel_order">
            <source>orders.cancel_order</source>
            <translation>Cancel order</translation>
        </message>
        <message id="orders.no_orders">
            <source>orders.no_orders</source>
            <translation>No orders yet</translation>
        </message>
        <message id="orders.order_detail">
            <source>orders.order_detail</source>
            <translation>Order details</translation>
        </message>
        <message id="orders.order_no">
            <source>orders.order_no</source>
            <translation>Order number</translation>
        </message>
        <message id="orders.pay_order">
            <source>orders.pay_order</source>
            <translation>Pay</translation>
        </message>
        <message id="orders.status_cancelled">
            <source>orders.status_cancelled</source>
            <translation>Cancelled</translation>
        </message>
        <message id="orders.status_credited">
            <source>orders.status_credited</source>
            <translation>Credited</translation>
        </message>
        <message id="orders.status_paid">
            <source>orders.status_paid</source>
            <translation>Paid</translation>
        </message>
        <message id="orders.status_pending">
            <source>orders.status_pending</source>
            <translation>Unpaid</translation>
        </message>
        <message id="orders.title">
            <source>orders.title</source>
            <translation>My orders</translation>
        </message>
        <message id="purchase.actual_amount">
            <source>purchase.actual_amount</source>
            <translation>To pay</translation>
        </message>
        <message id="purchase.balance_deduct">
            <source>purchase.balance_deduct</source>
            <translation>Paid from balance</translation>
        </message>
        <message id="purchase.billing_period">
            <source>purchase.billing_period</source>
            <translation>Billing period</translation>
        </message>
        <message id="purchase.confirm_pay_title">
            <source>purchase.confirm_pay_title</source>
            <translation>Confirm payment</translation>
        </message>
        <message id="purchase.cost_detail">
            <source>purchase.cost_detail</source>
            <translation>Cost</translation>
        </message>
        <message id="purchase.coupon">
            <source>purchase.coupon</source>
            <translation>Coupon</translation>
        </message>
        <message id="purchase.coupon_cleared">
            <source>purchase.coupon_cleared</source>
            <translation>The coupon does not apply to this period and was removed</translation>
        </message>
        <message id="purchase.coupon_hint">
            <source>purchase.coupon_hint</source>
            <translation>Coupon code</translation>
        </message>
        <message id="purchase.coupon_invalid">
            <source>purchase.coupon_invalid</source>
            <translation>Invalid coupon</translation>
        </message>
        <message id="purchase.coupon_not_applicable">
            <source>purchase.coupon_not_applicable</source>
            <translation>This coupon does not apply to the chosen period</translation>
        </message>
        <message id="purchase.deposit">
            <source>purchase.deposit</source>
            <translation>Top-up</translation>
        </message>
        <message id="purchase.discount">
            <source>purchase.discount</source>
            <translation>Discount</translation>
        </message>
        <message id="purchase.fee">
            <source>purchase.fee</source>
            <translation>Fee</translation>
        </message>
        <message id="purchase.fee_amount">
            <source>purchase.fee_amount</source>
            <translation>Fee %1</translation>
        </message>
        <message id="purchase.fetch_failed">
            <source>purchase.fetch_failed</source>
            <translation>Could not load the plans</translation>
        </message>
        <message id="purchase.free">
            <source>purchase.free</source>
            <translation>Free</translation>
        </message>
        <message id="purchase.from_price">
            <source>purchase.from_price</source>
            <translation>From %1</translation>
        </message>
        <message id="purchase.half_yearly">
            <source>purchase.half_yearly</source>
            <translation>Semi-annual</translation>
        </message>
        <message id="purchase.includes_fee">
            <source>purchase.includes_fee</source>
            <translation>Includes a fee of %1</translation>
        </message>
        <message id="purchase.method_not_supported">
            <source>purchase.method_not_supported</source>
            <translation>This payment method cannot be opened here; please choose another</translation>
        </message>
        <message id="purchase.monthly">
            <source>purchase.monthly</source>
            <translation>Monthly</translation>
        </message>
        <message id="purchase.no_payment_method">
            <source>purchase.no_payment_method</source>
            <translation>No payment method available</translation>
        </message>
        <message id="purchase.no_plans">
            <source>purchase.no_plans</source>
            <translation>No plans for sale</translation>
        </message>
        <message id="purchase.one_time">
            <source>purchase.one_time</source>
            <translation>One-time</translation>
        </message>
        <message id="purchase.order_amount">
            <source>purchase.order_amount</source>
            <translation>Order amount</translation>
        </message>
        <message id="purchase.order_failed">
            <source>purchase.order_failed</source>
            <translation>Could not create the order</translation>
        </message>
        <message id="purchase.order_info">
            <source>purchase.order_info</source>
            <translation>Order</translation>
        </message>
        <message id="purchase.pay_failed">
            <source>purchase.pay_failed</source>
            <translation>Payment failed</translation>
        </message>
        <message id="purchase.pay_now">
            <source>purchase.pay_now</source>
            <translation>Pay %1</translation>
        </message>
        <message id="purchase.pay_success">
            <source>purchase.pay_success</source>
            <translation>Payment complete</translation>
        </message>
        <message id="purchase.payment_method">
            <source>purchase.payment_method</source>
            <translation>Payment method</translation>
        </message>
        <message id="purchase.plan_amount">
            <source>purchase.plan_amount</source>
            <translation>Plan price</translation>
        </message>
        <message id="purchase.plan_balance_deduct">
            <source>purchase.plan_balance_deduct</source>
            <translation>Credit from current plan</translation>
        </message>
        <message id="purchase.plan_info">
            <source>purchase.plan_info</source>
            <translation>Plan</translation>
        </message>
        <message id="purchase.pull_retry">
            <source>purchase.pull_retry</source>
            <translation>Pull down to try again</translation>
        </message>
        <message id="purchase.quarterly">
            <source>purchase.quarterly</source>
            <translation>Quarterly</translation>
        </message>
        <message id="purchase.recurring">
            <source>purchase.recurring</source>
            <translation>Subscriptions</translation>
        </message>
        <message id="purchase.refund_amount">
            <source>purchase.refund_amount</source>
            <translation>Refund</translation>
        </message>
        <message id="purchase.refund_to_balance">
            <source>purchase.refund_to_balance</source>
            <translation>Refunded to balance</translation>
        </message>
        <message id="purchase.reset_traffic">
            <source>purchase.reset_traffic</source>
            <translation>Traffic reset</translation>
        </message>
        <message id="purchase.submit_order">
            <source>purchase.submit_order</source>
            <translation>Place order</translation>
        </message>
        <message id="purchase.subtitle">
            <source>purchase.subtitle</source>
            <translation>Choose the plan that suits you</translation>
        </message>
        <message id="purchase.three_years">
            <source>purchase.three_years</source>
            <translation>Three years</translation>
        </message>
        <message id="purchase.title">
            <source>purchase.title</source>
            <translation>Plans</translation>
        </message>
        <message id="purchase.total">
            <source>purchase.total</source>
            <translation>Total</translation>
        </message>
        <message id="purchase.traffic_pack">
            <source>purchase.traffic_pack</source>
            <translation>Traffic pack</translation>
        </message>
        <message id="purchase.two_years">
            <source>purchase.two_years</source>
            <translation>Two years</translation>
        </message>
        <message id="purchase.verify">
            <source>purchase.verify</source>
            <translation>Apply</translation>
        </message>
        <message id="purchase.yearly">
            <source>purchase.yearly</source>
            <translation>Yearly</translation>
        </message>
        <message id="redeem.code_hint">
            <source>redeem.code_hint</source>
            <translation>Gift card code</translation>
        </message>
        <message id="redeem.error_already_used">
            <source>redeem.error_already_used</source>
            <translation>You have already used this gift card</translation>
        </message>
        <message id="redeem.error_empty">
            <source>redeem.error_empty</source>
            <translation>Please enter a code</translation>
        </message>
        <message id="redeem.error_expired">
            <source>redeem.error_expired</source>
            <translation>This gift card has expired</translation>
        </message>
        <message id="redeem.error_failed">
            <source>redeem.error_failed</source>
            <translation>Redemption failed, please try again later</translation>
        </message>
        <message id="redeem.error_limit_reached">
            <source>redeem.error_limit_reached</source>
            <translation>This gift card has reached its usage limit</translation>
        </message>
        <message id="redeem.error_not_exist">
            <source>redeem.error_not_exist</source>
            <translation>This gift card does not exist</translation>
        </message>
        <message id="redeem.error_not_valid">
            <source>redeem.error_not_valid</source>
            <translation>This gift card is not valid yet</translation>
        </message>
        <message id="redeem.reward_balance">
            <source>redeem.reward_balance</source>
            <translation>¥%1 balance</translation>
        </message>
        <message id="redeem.reward_device_limit">
            <source>redeem.reward_device_limit</source>
            <translation>%1 devices</translation>
        </message>
        <message id="redeem.reward_expire_days">
            <source>redeem.reward_expire_days</source>
            <translation>%1 plan days</translation>
        </message>
        <message id="redeem.reward_reset">
            <source>redeem.reward_reset</source>
            <translation>a traffic reset</translation>
        </message>
        <message id="redeem.reward_sep">
            <source>redeem.reward_sep</source>
            <translation>, </translation>
        </message>
        <message id="redeem.reward_traffic">
            <source>redeem.reward_traffic</source>
            <translation>%1 of traffic</translation>
        </message>
        <message id="redeem.submit">
            <source>redeem.submit</source>
            <translation>Redeem</translation>
        </message>
        <message id="redeem.submitting">
            <source>redeem.submitting</source>
            <translation>Redeeming…</translation>
        </message>
        <message id="redeem.subtitle">
            <source>redeem.subtitle</source>
            <translation>Enter a gift card code to claim its reward</translation>
        </message>
        <message id="redeem.success_aggregate">
            <source>redeem.success_aggregate</source>
            <translation>Redeemed: %1</translation>
        </message>
        <message id="redeem.success_balance">
            <source>redeem.success_balance</source>
            <translation>Redeemed: ¥%1 added to your balance</translation>
        </message>
        <message id="redeem.success_duration">
            <source>redeem.success_duration</source>
            <translation>Redeemed: your plan is extended by %1 days</translation>
        </message>
        <message id="redeem.success_other">
            <source>redeem.success_other</source>
            <translation>Redeemed %1</translation>
        </message>
        <message id="redeem.success_plan">
            <source>redeem.success_plan</source>
            <translation>Redeemed: a plan for %1 days</translation>
        </message>
        <message id="redeem.success_plan_unlimited">
            <source>redeem.success_plan_unlimited</source>
            <translation>Redeemed: a plan that does not expire</translation>
        </message>
        <message id="redeem.success_reset">
            <source>redeem.success_reset</source>
            <translation>Redeemed: your traffic has been reset</translation>
        </message>
        <message id="redeem.success_traffic">
            <source>redeem.success_traffic</source>
            <translation>Redeemed: %1 of traffic added</translation>
        </message>
        <message id="redeem.title">
            <source>redeem.title</source>
            <translation>Redeem gift card</translation>
        </message>
        <message id="settings.account_info">
            <source>settings.account_info</source>
            <translation>Account</translation>
        </message>
        <message id="settings.advanced">
            <source>settings.advanced</source>
            <translation>Advanced</translation>
        </message>
        <message id="settings.allow_lan_connection">
            <source>settings.allow_lan_connection</source>
            <translation>Allow LAN connections</translation>
        </message>
        <message id="settings.allow_lan_desc">
            <source>settings.allow_lan_desc</source>
            <translation>Other devices on your network can use this proxy</translation>
        </message>
        <message id="settings.appearance">
            <source>settings.appearance</source>
            <translation>Appearance</translation>
        </message>
        <message id="settings.auto_renewal">
            <source>settings.auto_renewal</source>
            <translation>Auto-renewal</translation>
        </message>
        <message id="settings.balance">
            <source>settings.balance</source>
            <translation>Balance</translation>
        </message>
        <message id="settings.change_failed">
            <source>settings.change_failed</source>
            <translation>Could not change the password</translation>
        </message>
        <message id="settings.change_password">
            <source>settings.change_password</source>
            <translation>Change password</translation>
        </message>
        <message id="settings.check_update">
            <source>settings.check_update</source>
            <translation>Check for updates</translation>
        </message>
        <message id="settings.clear_log">
            <source>settings.clear_log</source>
            <translation>Clear log</translation>
        </message>
        <message id="settings.confirm_change">
            <source>settings.confirm_change</source>
            <translation>Change password</translation>
        </message>
        <message id="settings.confirm_logout">
            <source>settings.confirm_logout</source>
            <translation>Sign out</translation>
        </message>
        <message id="settings.confirm_new_password">
            <source>settings.confirm_new_password</source>
            <translation>Repeat new password</translation>
        </message>
        <message id="settings.copied_addr">
            <source>settings.copied_addr</source>
            <translation>Copied %1</translation>
        </message>
        <message id="settings.copy_all">
            <source>settings.copy_all</source>
            <translation>Copy all</translation>
        </message>
        <message id="settings.dark">
            <source>settings.dark</source>
            <translation>Dark</translation>
        </message>
        <message id="settings.debug_log">
            <source>settings.debug_log</source>
            <translation>Debug log</translation>
        </message>
        <message id="settings.debug_log_unlocked">
            <source>settings.debug_log_unlocked</source>
            <translation>Debug log unlocked</translation>
        </message>
        <message id="settings.fill_password">
            <source>settings.fill_password</source>
            <translation>Enter your current and new password</translation>
        </message>
        <message id="settings.follow_system">
            <source>settings.follow_system</source>
            <translation>System</translation>
        </message>
        <message id="settings.global_mode">
            <source>settings.global_mode</source>
            <translation>Global</translation>
        </message>
        <message id="settings.invite">
            <source>settings.invite</source>
            <translation>Invite friends</translation>
        </message>
        <message id="settings.lan_disabled">
            <source>settings.lan_disabled</source>
            <translation>LAN connections turned off</translation>
        </message>
        <message id="settings.lan_enabled">
            <source>settings.lan_enabled</source>
            <translation>LAN connections allowed</translation>
        </message>
        <message id="settings.language">
            <source>settings.language</source>
            <translation>Language</translation>
        </message>
        <message id="settings.launch_at_login">
            <source>settings.launch_at_login</source>
            <translation>Launch at login and reconnect</translation>
        </message>
        <message id="settings.launch_at_login_desc">
            <source>settings.launch_at_login_desc</source>
            <translation>Starts when you log in and puts back your last system proxy, enhanced mode and node</translation>
        </message>
        <message id="settings.launch_at_login_failed">
            <source>settings.launch_at_login_failed</source>
            <translation>Cannot change the login item: %1</translation>
        </message>
        <message id="settings.light">
            <source>settings.light</source>
            <translation>Light</translation>
        </message>
        <message id="settings.logout_desc">
            <source>settings.logout_desc</source>
            <translation>Signing out turns the proxy off and disconnects. Sign in again to connect.</translation>
        </message>
        <message id="settings.mixed_port">
            <source>settings.mixed_port</source>
            <translation>Mixed proxy</translation>
        </message>
        <message id="settings.mixed_port_desc">
            <source>settings.mixed_port_desc</source>
            <translation>Local address for HTTP and SOCKS5</translation>
        </message>
        <message id="settings.more_info">
            <source>settings.more_info</source>
            <translation>More</translation>
        </message>
        <message id="settings.my_orders">
            <source>settings.my_orders</source>
            <translation>My orders</translation>
        </message>
        <message id="settings.my_tickets">
            <source>settings.my_tickets</source>
            <translation>My tickets</translation>
        </message>
        <message id="settings.new_password">
            <source>settings.new_password</source>
            <translation>New password</translation>
        </message>
        <message id="settings.not_running">
            <source>settings.not_running</source>
            <translation>Not running</translation>
        </message>
        <message id="settings.official_website">
            <source>settings.official_website</source>
            <translation>Website</translation>
        </message>
        <message id="settings.old_password">
            <source>settings.old_password</source>
            <translation>Current password</translation>
        </message>
        <message id="settings.open_failed">
            <source>settings.open_failed</source>
            <translation>Could not open the website</translation>
        </message>
        <message id="settings.password_changed">
            <source>settings.password_changed</source>
            <translation>Password changed</translation>
        </message>
        <message id="settings.password_mismatch">
            <source>settings.password_mismatch</source>
            <translation>The new passwords do not match</translation>
        </message>
        <message id="settings.password_too_short">
            <source>settings.password_too_short</source>
            <translation>The new password needs at least 8 characters</translation>
        </message>
        <message id="settings.plan_reminders">
            <source>settings.plan_reminders</source>
            <translation>Traffic and expiry reminders</translation>
        </message>
        <message id="settings.proxy_port">
            <source>settings.proxy_port</source>
            <translation>Proxy port</translation>
        </message>
        <message id="settings.proxy_preference">
            <source>settings.proxy_preference</source>
            <translation>Proxy</translation>
        </message>
        <message id="settings.pull_reload_account">
            <source>settings.pull_reload_account</source>
            <translation>Account details did not load; pull down to try again</translation>
        </message>
        <message id="settings.routing_rules">
            <source>settings.routing_rules</source>
            <translation>Routing</translation>
        </message>
        <message id="settings.rule_mode">
            <source>settings.rule_mode</source>
            <translation>Rule</translation>
        </message>
        <message id="settings.submitting">
            <source>settings.submitting</source>
            <translation>Saving…</translation>
        </message>
        <message id="settings.subscription_copied">
            <source>settings.subscription_copied</source>
            <translation>Subscription link copied</translation>
        </message>
        <message id="settings.subscription_copy">
            <source>settings.subscription_copy</source>
            <translation>Copy link</translation>
        </message>
        <message id="settings.subscription_hide">
            <source>settings.subscription_hide</source>
            <translation>Hide</translation>
        </message>
        <message id="settings.subscription_qr">
            <source>settings.subscription_qr</source>
            <translation>Import on your phone</translation>
        </message>
        <message id="settings.subscription_qr_a11y">
            <source>settings.subscription_qr_a11y</source>
            <translation>QR code of the subscription link</translation>
        </message>
        <message id="settings.subscription_reveal">
            <source>settings.subscription_reveal</source>
            <translation>Tap to show the subscription QR code</translation>
        </message>
        <message id="settings.subscription_warning">
            <source>settings.subscription_warning</source>
            <translation>The subscription link works like a password: never share it.</translation>
        </message>
        <message id="settings.subtitle">
            <source>settings.subtitle</source>
            <translation>Account, appearance and proxy preferences</translation>
        </message>
        <message id="settings.support">
            <source>settings.support</source>
            <translation>Live support</translation>
        </message>
        <message id="settings.theme_mode">
            <source>settings.theme_mode</source>
            <translation>Theme</translation>
        </message>
        <message id="settings.title">
            <source>settings.title</source>
            <translation>Settings</translation>
        </message>
        <message id="settings.traffic_log">
            <source>settings.traffic_log</source>
            <translation>Traffic log</translation>
        </message>
        <message id="settings.webview_load_failed">
            <source>settings.webview_load_failed</source>
            <translation>The chat could not be loaded</translation>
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
        <message id="singbox.config_write_failed">
            <source>singbox.config_write_failed</source>
            <translation>Cannot write the core configuration %1</translation>
        </message>
        <message id="singbox.core_exit_code">
            <source>singbox.core_exit_code</source>
            <translation>exit code %1</translation>
        </message>
        <message id="singbox.core_exit_signal">
            <source>singbox.core_exit_signal</source>
            <translation>signal %1</translation>
        </message>
        <message id="singbox.core_not_answering">
            <source>singbox.core_not_answering</source>
            <translation>the core does not answer</translation>
        </message>
        <message id="singbox.core_not_running">
            <source>singbox.core_not_running</source>
            <translation>not running after the machine woke or the network changed</translation>
        </message>
        <message id="singbox.data_folder_failed">
            <source>singbox.data_folder_failed</source>
            <translation>Cannot use the data folder %1: %2</translation>
        </message>
        <message id="singbox.elevation_unavailable">
            <source>singbox.elevation_unavailable</source>
            <translation>Enhanced mode needs administrator rights, but the system could not ask for them. Install or enable the system's authorisation helper (polkit's pkexec on Linux) and try again, or use the system proxy for now.</translation>
        </message>
        <message id="singbox.install_permission_failed">
            <source>singbox.install_permission_failed</source>
            <translation>Could not install the core program. Please check file permissions.</translation>
        </message>
        <message id="singbox.parse_failed">
            <source>singbox.parse_failed</source>
            <translation>Could not read the subscription data</translation>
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
        <message id="ticket.attach_diagnostics">
            <source>ticket.attach_diagnostics</source>
            <translation>Attach diagnostics</translation>
        </message>
        <message id="ticket.close_failed">
            <source>ticket.close_failed</source>
            <translation>Could not close the ticket</translation>
        </message>
        <message id="ticket.content">
            <source>ticket.content</source>
            <translation>Describe your problem</translation>
        </message>
        <message id="ticket.create">
            <source>ticket.create</source>
            <translation>New ticket</translation>
        </message>
        <message id="ticket.diagnostics_hint">
            <source>ticket.diagnostics_hint</source>
            <translation>This is added to your first message. Tokens, passwords, e-mail and IP addresses are removed.</translation>
        </message>
        <message id="ticket.no_tickets">
            <source>ticket.no_tickets</source>
            <translation>No tickets yet</translation>
        </message>
        <message id="ticket.reply">
            <source>ticket.reply</source>
            <translation>Write a reply</translation>
        </message>
        <message id="ticket.send">
            <source>ticket.send</source>
            <translation>Send</translation>
        </message>
        <message id="ticket.send_failed">
            <source>ticket.send_failed</source>
            <translation>Could not send the reply</translation>
        </message>
        <message id="ticket.status_closed">
            <source>ticket.status_closed</source>
            <translation>Closed</translation>
        </message>
        <message id="ticket.status_open">
            <source>ticket.status_open</source>
            <translation>Awaiting reply</translation>
        </message>
        <message id="ticket.status_replied">
            <source>ticket.status_replied</source>
            <translation>Replied</translation>
        </message>
        <message id="ticket.subject">
            <source>ticket.subject</source>
            <translation>Subject</translation>
        </message>
        <message id="ticket.submit">
            <source>ticket.submit</source>
            <translation>Ticket submitted</translation>
        </message>
        <message id="ticket.title">
            <source>ticket.title</source>
            <translation>My tickets</translation>
        </message>
        <message id="traffic.download">
            <source>traffic.download</source>
            <translation>Download</translation>
        </message>
        <message id="traffic.expired">
            <source>traffic.expired</source>
            <translation>Expired</translation>
        </message>
        <message id="traffic.expiry">
            <source>traffic.expiry</source>
            <translation>Expiry</translation>
        </message>
        <message id="traffic.no_records">
            <source>traffic.no_records</source>
            <translation>No traffic records</translation>
        </message>
        <message id="traffic.remaining">
            <source>traffic.remaining</source>
            <translation>Data</translation>
        </message>
        <message id="traffic.reset_in_days">
            <source>traffic.reset_in_days</source>
            <translation>Traffic resets in %1 days</translation>
        </message>
        <message id="traffic.upload">
            <source>traffic.upload</source>
            <translation>Upload</translation>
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
        <message id="update.already_latest">
            <source>update.already_latest</source>
            <translation>You have the latest version</translation>
        </message>
        <message id="update.already_latest_v">
            <source>update.already_latest_v</source>
            <translation>You have the latest version (%1)</translation>
        </message>
        <message id="update.check_failed">
            <source>update.check_failed</source>
            <translation>Could not check for updates</translation>
        </message>
        <message id="update.check_retry">
            <source>update.check_retry</source>
            <translation>Could not check for updates. Please try again later</translation>
        </message>
        <message id="update.current_version">
            <source>update.current_version</source>
            <translation>Current version %1, latest version %2</translation>
        </message>
        <message id="update.go_update">
            <source>update.go_update</source>
            <translation>Update now</translation>
        </message>
        <message id="update.later">
            <source>update.later</source>
            <translation>Later</translation>
        </message>
        <message id="update.new_version">
            <source>update.new_version</source>
            <translation>A new version is available</translation>
        </message>
        <message id="update.no_subscribe_info">
            <source>update.no_subscribe_info</source>
            <translation>No subscription information, so updates cannot be checked</translation>
        </message>
    </context>
</TS>
