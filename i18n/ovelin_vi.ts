<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
    <context>
        <name>Ovelin</name>
        <message id="a11y.back">
            <source>a11y.back</source>
            <translation>Quay lại</translation>
        </message>
        <message id="a11y.busy">
            <source>a11y.busy</source>
            <translation>Vui lòng chờ</translation>
        </message>
        <message id="a11y.close">
            <source>a11y.close</source>
            <translation>Đóng</translation>
        </message>
        <message id="a11y.copy">
            <source>a11y.copy</source>
            <translation>Sao chép</translation>
        </message>
        <message id="a11y.email_domains">
            <source>a11y.email_domains</source>
            <translation>Chọn tên miền e-mail</translation>
        </message>
        <message id="a11y.hide_password">
            <source>a11y.hide_password</source>
            <translation>Ẩn mật khẩu</translation>
        </message>
        <message id="a11y.latency_ms">
            <source>a11y.latency_ms</source>
            <translation>Độ trễ %1 ms</translation>
        </message>
        <message id="a11y.latency_untested">
            <source>a11y.latency_untested</source>
            <translation>Chưa có kết quả độ trễ</translation>
        </message>
        <message id="a11y.node_count">
            <source>a11y.node_count</source>
            <translation>%1 nút</translation>
        </message>
        <message id="a11y.node_list">
            <source>a11y.node_list</source>
            <translation>Danh sách nút</translation>
        </message>
        <message id="a11y.page_of">
            <source>a11y.page_of</source>
            <translation>%1 trên %2</translation>
        </message>
        <message id="a11y.refresh_subscription">
            <source>a11y.refresh_subscription</source>
            <translation>Làm mới gói đăng ký</translation>
        </message>
        <message id="a11y.selected">
            <source>a11y.selected</source>
            <translation>Đã chọn</translation>
        </message>
        <message id="a11y.show_password">
            <source>a11y.show_password</source>
            <translation>Hiện mật khẩu</translation>
        </message>
        <message id="a11y.tab_bar">
            <source>a11y.tab_bar</source>
            <translation>Trang</translation>
        </message>
        <message id="app.connecting_server">
            <source>app.connecting_server</source>
            <translation>Đang kết nối máy chủ…</translation>
        </message>
        <message id="app.initializing">
            <source>app.initializing</source>
            <translation>Đang khởi tạo…</translation>
        </message>
        <message id="app.preparing_engine">
            <source>app.preparing_engine</source>
            <translation>Đang chuẩn bị công cụ…</translation>
        </message>
        <message id="app.server_unreachable">
            <source>app.server_unreachable</source>
            <translation>Không thể kết nối máy chủ</translation>
        </message>
        <message id="app.startup_failed">
            <source>app.startup_failed</source>
            <translation>Khởi động thất bại, vui lòng thử lại</translation>
        </message>
        <message id="app.verifying_account">
            <source>app.verifying_account</source>
            <translation>Đang xác minh tài khoản…</translation>
        </message>
        <message id="auth.code_hint">
            <source>auth.code_hint</source>
            <translation>Mã xác minh e-mail</translation>
        </message>
        <message id="auth.code_sent">
            <source>auth.code_sent</source>
            <translation>Đã gửi mã. Hãy kiểm tra hộp thư</translation>
        </message>
        <message id="auth.confirm_password_hint">
            <source>auth.confirm_password_hint</source>
            <translation>Xác nhận mật khẩu</translation>
        </message>
        <message id="auth.email">
            <source>auth.email</source>
            <translation>Email</translation>
        </message>
        <message id="auth.email_first">
            <source>auth.email_first</source>
            <translation>Hãy nhập e-mail trước</translation>
        </message>
        <message id="auth.email_hint">
            <source>auth.email_hint</source>
            <translation>Địa chỉ e-mail</translation>
        </message>
        <message id="auth.enter_email_password">
            <source>auth.enter_email_password</source>
            <translation>Hãy nhập e-mail và mật khẩu</translation>
        </message>
        <message id="auth.fill_all_fields">
            <source>auth.fill_all_fields</source>
            <translation>Hãy điền đầy đủ các trường</translation>
        </message>
        <message id="auth.forgot_password_question">
            <source>auth.forgot_password_question</source>
            <translation>Quên mật khẩu?</translation>
        </message>
        <message id="auth.invite_code">
            <source>auth.invite_code</source>
            <translation>Mã mời (không bắt buộc)</translation>
        </message>
        <message id="auth.invite_code_required">
            <source>auth.invite_code_required</source>
            <translation>Mã mời (bắt buộc)</translation>
        </message>
        <message id="auth.login_button">
            <source>auth.login_button</source>
            <translation>Đăng nhập</translation>
        </message>
        <message id="auth.login_check_credentials">
            <source>auth.login_check_credentials</source>
            <translation>Đăng nhập thất bại. Hãy kiểm tra e-mail và mật khẩu</translation>
        </message>
        <message id="auth.login_subtitle">
            <source>auth.login_subtitle</source>
            <translation>Đăng nhập tài khoản của bạn để tiếp tục</translation>
        </message>
        <message id="auth.login_title">
            <source>auth.login_title</source>
            <translation>Chào mừng đến với %1</translation>
        </message>
        <message id="auth.logout">
            <source>auth.logout</source>
            <translation>Đăng xuất</translation>
        </message>
        <message id="auth.new_password_hint">
            <source>auth.new_password_hint</source>
            <translation>Đặt mật khẩu</translation>
        </message>
        <message id="auth.no_account_question">
            <source>auth.no_account_question</source>
            <translation>Chưa có tài khoản? Đăng ký</translation>
        </message>
        <message id="auth.password_hint">
            <source>auth.password_hint</source>
            <translation>Mật khẩu</translation>
        </message>
        <message id="auth.password_mismatch">
            <source>auth.password_mismatch</source>
            <translation>Mật khẩu không khớp</translation>
        </message>
        <message id="auth.password_reset_ok">
            <source>auth.password_reset_ok</source>
            <translation>Đã đặt lại mật khẩu. Hãy đăng nhập bằng mật khẩu mới</translation>
        </message>
        <message id="auth.register_button">
            <source>auth.register_button</source>
            <translation>Đăng ký</translation>
        </message>
        <message id="auth.register_retry">
            <source>auth.register_retry</source>
            <translation>Đăng ký thất bại. Hãy thử lại sau</translation>
        </message>
        <message id="auth.register_subtitle">
            <source>auth.register_subtitle</source>
            <translation>Điền thông tin bên dưới để đăng ký</translation>
        </message>
        <message id="auth.register_success">
            <source>auth.register_success</source>
            <translation>Đã tạo tài khoản. Hãy đăng nhập</translation>
        </message>
        <message id="auth.register_title">
            <source>auth.register_title</source>
            <translation>Tạo tài khoản</translation>
        </message>
        <message id="auth.reset_button">
            <source>auth.reset_button</source>
            <translation>Đặt lại</translation>
        </message>
        <message id="auth.reset_password">
            <source>auth.reset_password</source>
            <translation>Đặt lại mật khẩu</translation>
        </message>
        <message id="auth.reset_retry">
            <source>auth.reset_retry</source>
            <translation>Đặt lại thất bại. Hãy thử lại sau</translation>
        </message>
        <message id="auth.reset_subtitle">
            <source>auth.reset_subtitle</source>
            <translation>Đặt mật khẩu mới bằng mã gửi tới e-mail của bạn</translation>
        </message>
        <message id="auth.send_code">
            <source>auth.send_code</source>
            <translation>Gửi mã</translation>
        </message>
        <message id="auth.send_code_failed">
            <source>auth.send_code_failed</source>
            <translation>Không gửi được mã. Hãy thử lại sau</translation>
        </message>
        <message id="auth.username_hint">
            <source>auth.username_hint</source>
            <translation>Tên người dùng e-mail</translation>
        </message>
        <message id="chat.engine_stopped">
            <source>chat.engine_stopped</source>
            <translation>Trình xem web đã dừng đột ngột</translation>
        </message>
        <message id="chat.engine_unavailable">
            <source>chat.engine_unavailable</source>
            <translation>Không khởi động được trình xem web</translation>
        </message>
        <message id="common.cancel">
            <source>common.cancel</source>
            <translation>Hủy</translation>
        </message>
        <message id="common.close">
            <source>common.close</source>
            <translation>Đóng</translation>
        </message>
        <message id="common.confirm">
            <source>common.confirm</source>
            <translation>Xác nhận</translation>
        </message>
        <message id="common.copy">
            <source>common.copy</source>
            <translation>Đã sao chép</translation>
        </message>
        <message id="common.disabled">
            <source>common.disabled</source>
            <translation>Tắt</translation>
        </message>
        <message id="common.enabled">
            <source>common.enabled</source>
            <translation>Bật</translation>
        </message>
        <message id="common.last_update">
            <source>common.last_update</source>
            <translation>Cập nhật lần cuối %1</translation>
        </message>
        <message id="common.load_failed">
            <source>common.load_failed</source>
            <translation>Tải thất bại</translation>
        </message>
        <message id="common.loading">
            <source>common.loading</source>
            <translation>Đang tải…</translation>
        </message>
        <message id="common.no_more">
            <source>common.no_more</source>
            <translation>Không còn nữa</translation>
        </message>
        <message id="common.pull_refresh">
            <source>common.pull_refresh</source>
            <translation>Kéo để làm mới</translation>
        </message>
        <message id="common.refresh_done">
            <source>common.refresh_done</source>
            <translation>Đã làm mới</translation>
        </message>
        <message id="common.refresh_failed">
            <source>common.refresh_failed</source>
            <translation>Làm mới thất bại</translation>
        </message>
        <message id="common.refreshing">
            <source>common.refreshing</source>
            <translation>Đang làm mới…</translation>
        </message>
        <message id="common.release_refresh">
            <source>common.release_refresh</source>
            <translation>Thả để làm mới</translation>
        </message>
        <message id="common.retry">
            <source>common.retry</source>
            <translation>Thử lại</translation>
        </message>
        <message id="common.submit_failed">
            <source>common.submit_failed</source>
            <translation>Gửi không thành công</translation>
        </message>
        <message id="deposit.action">
            <source>deposit.action</source>
            <translation>Nạp tiền</translation>
        </message>
        <message id="deposit.actual_received">
            <source>deposit.actual_received</source>
            <translation>Thực nhận</translation>
        </message>
        <message id="deposit.amount_hint">
            <source>deposit.amount_hint</source>
            <translation>Số nguyên từ 1 đến 1000</translation>
        </message>
        <message id="deposit.amount_label">
            <source>deposit.amount_label</source>
            <translation>Số tiền nạp</translation>
        </message>
        <message id="deposit.amount_max">
            <source>deposit.amount_max</source>
            <translation>Số tiền nạp tối đa ¥1000</translation>
        </message>
        <message id="deposit.amount_min">
            <source>deposit.amount_min</source>
            <translation>Số tiền nạp tối thiểu ¥1</translation>
        </message>
        <message id="deposit.amount_range">
            <source>deposit.amount_range</source>
            <translation>Mỗi lần ¥1 – ¥1000, chỉ số nguyên</translation>
        </message>
        <message id="deposit.amount_step">
            <source>deposit.amount_step</source>
            <translation>Số tiền</translation>
        </message>
        <message id="deposit.bonus_amount">
            <source>deposit.bonus_amount</source>
            <translation>Tiền thưởng</translation>
        </message>
        <message id="deposit.custom_amount">
            <source>deposit.custom_amount</source>
            <translation>Số tiền khác</translation>
        </message>
        <message id="deposit.title">
            <source>deposit.title</source>
            <translation>Nạp số dư</translation>
        </message>
        <message id="deposit.whole_yuan_only">
            <source>deposit.whole_yuan_only</source>
            <translation>Hãy nhập số nguyên (nhân dân tệ)</translation>
        </message>
        <message id="error_page.close_app">
            <source>error_page.close_app</source>
            <translation>Đóng ứng dụng</translation>
        </message>
        <message id="error_page.contact_support">
            <source>error_page.contact_support</source>
            <translation>Liên hệ hỗ trợ</translation>
        </message>
        <message id="error_page.copy_log">
            <source>error_page.copy_log</source>
            <translation>Sao chép nhật ký</translation>
        </message>
        <message id="error_page.log_copied">
            <source>error_page.log_copied</source>
            <translation>Đã sao chép nhật ký</translation>
        </message>
        <message id="error_page.no_log">
            <source>error_page.no_log</source>
            <translation>Chưa có nhật ký</translation>
        </message>
        <message id="error_page.tip_browser">
            <source>error_page.tip_browser</source>
            <translation>Mở một trang web bất kỳ để kiểm tra mạng</translation>
        </message>
        <message id="error_page.tip_contact">
            <source>error_page.tip_contact</source>
            <translation>Nếu vẫn lỗi, hãy liên hệ hỗ trợ</translation>
        </message>
        <message id="error_page.tip_vpn">
            <source>error_page.tip_vpn</source>
            <translation>Tắt VPN hoặc phần mềm proxy khác rồi thử lại</translation>
        </message>
        <message id="error_page.tip_wifi">
            <source>error_page.tip_wifi</source>
            <translation>Kiểm tra Wi-Fi hoặc kết nối mạng</translation>
        </message>
        <message id="error_page.title">
            <source>error_page.title</source>
            <translation>Kết nối thất bại</translation>
        </message>
        <message id="error_page.try_following">
            <source>error_page.try_following</source>
            <translation>Vui lòng thử các cách sau:</translation>
        </message>
        <message id="home.active">
            <source>home.active</source>
            <translation>Đang dùng</translation>
        </message>
        <message id="home.admin_required">
            <source>home.admin_required</source>
            <translation>Chế độ nâng cao cần quyền quản trị viên. Vui lòng cho phép trong hộp thoại cấp quyền rồi thử lại.</translation>
        </message>
        <message id="home.already_purchased">
            <source>home.already_purchased</source>
            <translation>Tôi đã mua</translation>
        </message>
        <message id="home.auto_select">
            <source>home.auto_select</source>
            <translation>Tự động chọn</translation>
        </message>
        <message id="home.buy_now">
            <source>home.buy_now</source>
            <translation>Mua ngay</translation>
        </message>
        <message id="home.buy_to_start">
            <source>home.buy_to_start</source>
            <translation>Mua gói để bắt đầu</translation>
        </message>
        <message id="home.core_gave_up">
            <source>home.core_gave_up</source>
            <translation>Lõi liên tục dừng (%1); đã tạm ngưng tự khởi động lại.</translation>
        </message>
        <message id="home.core_problem">
            <source>home.core_problem</source>
            <translation>Lõi không chạy</translation>
        </message>
        <message id="home.core_stopped">
            <source>home.core_stopped</source>
            <translation>Lõi đã dừng (%1). Đang khởi động lại…</translation>
        </message>
        <message id="home.current_plan">
            <source>home.current_plan</source>
            <translation>Gói hiện tại</translation>
        </message>
        <message id="home.days_unit">
            <source>home.days_unit</source>
            <translation>ngày</translation>
        </message>
        <message id="home.enhanced_mode">
            <source>home.enhanced_mode</source>
            <translation>Chế độ nâng cao</translation>
        </message>
        <message id="home.expire_date">
            <source>home.expire_date</source>
            <translation>Hết hạn %1</translation>
        </message>
        <message id="home.expired_date">
            <source>home.expired_date</source>
            <translation>Đã hết hạn lúc %1</translation>
        </message>
        <message id="home.fetch_subscribe_failed">
            <source>home.fetch_subscribe_failed</source>
            <translation>Không thể tải thông tin gói đăng ký</translation>
        </message>
        <message id="home.fetching_nodes">
            <source>home.fetching_nodes</source>
            <translation>Đang tải danh sách máy chủ…</translation>
        </message>
        <message id="home.load_failed_retry">
            <source>home.load_failed_retry</source>
            <translation>Tải thất bại, chạm để thử lại</translation>
        </message>
        <message id="home.no_subscription">
            <source>home.no_subscription</source>
            <translation>Chưa có gói đăng ký</translation>
        </message>
        <message id="home.node_line">
            <source>home.node_line</source>
            <translation>Máy chủ hiện tại</translation>
        </message>
        <message id="home.node_offline">
            <source>home.node_offline</source>
            <translation>ngoại tuyến</translation>
        </message>
        <message id="home.node_rate_a11y">
            <source>home.node_rate_a11y</source>
            <translation>Hệ số lưu lượng %1</translation>
        </message>
        <message id="home.node_search">
            <source>home.node_search</source>
            <translation>Tìm máy chủ</translation>
        </message>
        <message id="home.node_search_clear">
            <source>home.node_search_clear</source>
            <translation>Xóa tìm kiếm</translation>
        </message>
        <message id="home.node_search_empty">
            <source>home.node_search_empty</source>
            <translation>Không có máy chủ phù hợp</translation>
        </message>
        <message id="home.node_sort">
            <source>home.node_sort</source>
            <translation>Sắp xếp</translation>
        </message>
        <message id="home.node_sort_fastest">
            <source>home.node_sort_fastest</source>
            <translation>Nhanh nhất</translation>
        </message>
        <message id="home.node_sort_panel">
            <source>home.node_sort_panel</source>
            <translation>Mặc định</translation>
        </message>
        <message id="home.preparing">
            <source>home.preparing</source>
            <translation>Đang chuẩn bị…</translation>
        </message>
        <message id="home.renew_plan">
            <source>home.renew_plan</source>
            <translation>Gia hạn gói</translation>
        </message>
        <message id="home.reset_traffic">
            <source>home.reset_traffic</source>
            <translation>Đặt lại dung lượng</translation>
        </message>
        <message id="home.select_node">
            <source>home.select_node</source>
            <translation>Chọn máy chủ</translation>
        </message>
        <message id="home.speed_test">
            <source>home.speed_test</source>
            <translation>Đo tốc độ</translation>
        </message>
        <message id="home.starting">
            <source>home.starting</source>
            <translation>Đang khởi động…</translation>
        </message>
        <message id="home.system_proxy">
            <source>home.system_proxy</source>
            <translation>Proxy hệ thống</translation>
        </message>
        <message id="home.toggle_failed">
            <source>home.toggle_failed</source>
            <translation>Không thể chuyển chế độ nâng cao. Vui lòng thử lại sau.</translation>
        </message>
        <message id="home.traffic_usage">
            <source>home.traffic_usage</source>
            <translation>Dung lượng đã dùng</translation>
        </message>
        <message id="home.unknown_plan">
            <source>home.unknown_plan</source>
            <translation>Gói không xác định</translation>
        </message>
        <message id="home.unlimited">
            <source>home.unlimited</source>
            <translation>Không thời hạn</translation>
        </message>
        <message id="invite.commission_balance">
            <source>invite.commission_balance</source>
            <translation>Số dư hoa hồng</translation>
        </message>
        <message id="invite.commission_detail">
            <source>invite.commission_detail</source>
            <translation>Lịch sử hoa hồng</translation>
        </message>
        <message id="invite.commission_rate">
            <source>invite.commission_rate</source>
            <translation>Tỷ lệ hoa hồng</translation>
        </message>
        <message id="invite.confirm_withdraw">
            <source>invite.confirm_withdraw</source>
            <translation>Xác nhận rút tiền</translation>
        </message>
        <message id="invite.confirming">
            <source>invite.confirming</source>
            <translation>Đang xác nhận</translation>
        </message>
        <message id="invite.copy_code">
            <source>invite.copy_code</source>
            <translation>Sao chép mã</translation>
        </message>
        <message id="invite.enter_withdraw_account">
            <source>invite.enter_withdraw_account</source>
            <translation>Tài khoản nhận tiền</translation>
        </message>
        <message id="invite.generate">
            <source>invite.generate</source>
            <translation>Tạo mã</translation>
        </message>
        <message id="invite.generate_failed">
            <source>invite.generate_failed</source>
            <translation>Không tạo được mã</translation>
        </message>
        <message id="invite.invite_code">
            <source>invite.invite_code</source>
            <translation>Mã mời</translation>
        </message>
        <message id="invite.invited_users">
            <source>invite.invited_users</source>
            <translation>Người đã mời</translation>
        </message>
        <message id="invite.link_copied">
            <source>invite.link_copied</source>
            <translation>Đã sao chép mã</translation>
        </message>
        <message id="invite.no_code_hint">
            <source>invite.no_code_hint</source>
            <translation>Chưa có mã mời, bấm nút bên phải để tạo</translation>
        </message>
        <message id="invite.title">
            <source>invite.title</source>
            <translation>Mời bạn bè</translation>
        </message>
        <message id="invite.total_commission">
            <source>invite.total_commission</source>
            <translation>Tổng hoa hồng</translation>
        </message>
        <message id="invite.transfer">
            <source>invite.transfer</source>
            <translation>Chuyển vào số dư</translation>
        </message>
        <message id="invite.transfer_amount">
            <source>invite.transfer_amount</source>
            <translation>Nhập số nguyên không vượt quá số dư hoa hồng</translation>
        </message>
        <message id="invite.transfer_failed">
            <source>invite.transfer_failed</source>
            <translation>Chuyển thất bại</translation>
        </message>
        <message id="invite.transfer_success">
            <source>invite.transfer_success</source>
            <translation>Đã chuyển vào số dư</translation>
        </message>
        <message id="invite.withdraw">
            <source>invite.withdraw</source>
            <translation>Rút tiền</translation>
        </message>
        <message id="invite.withdraw_amount">
            <source>invite.withdraw_amount</source>
            <translation>Chọn phương thức và nhập tài khoản</translation>
        </message>
        <message id="invite.withdraw_closed">
            <source>invite.withdraw_closed</source>
            <translation>Hiện không hỗ trợ rút tiền</translation>
        </message>
        <message id="invite.withdraw_success">
            <source>invite.withdraw_success</source>
            <translation>Đã gửi yêu cầu rút tiền</translation>
        </message>
        <message id="network.operation_failed">
            <source>network.operation_failed</source>
            <translation>Thao tác thất bại, vui lòng thử lại</translation>
        </message>
        <message id="network.timeout">
            <source>network.timeout</source>
            <translation>Yêu cầu đã hết thời gian. Hãy kiểm tra mạng và thử lại.</translation>
        </message>
        <message id="network.unreachable">
            <source>network.unreachable</source>
            <translation>Không thể kết nối máy chủ. Hãy kiểm tra kết nối mạng.</translation>
        </message>
        <message id="notify.expired_body">
            <source>notify.expired_body</source>
            <translation>Gia hạn để tiếp tục kết nối.</translation>
        </message>
        <message id="notify.expired_title">
            <source>notify.expired_title</source>
            <translation>Gói đã hết hạn</translation>
        </message>
        <message id="notify.expiry_body_day">
            <source>notify.expiry_body_day</source>
            <translation>Gói hết hạn trong một ngày. Gia hạn để tiếp tục kết nối.</translation>
        </message>
        <message id="notify.expiry_body_days">
            <source>notify.expiry_body_days</source>
            <translation>Gói hết hạn trong %1 ngày. Gia hạn để tiếp tục kết nối.</translation>
        </message>
        <message id="notify.expiry_title">
            <source>notify.expiry_title</source>
            <translation>Gói sắp hết hạn</translation>
        </message>
        <message id="notify.open_purchase">
            <source>notify.open_purchase</source>
            <translation>Gia hạn</translation>
        </message>
        <message id="notify.traffic_body">
            <source>notify.traffic_body</source>
            <translation>Bạn đã dùng %1% lưu lượng của gói.</translation>
        </message>
        <message id="notify.traffic_title">
            <source>notify.traffic_title</source>
            <translation>Sắp hết lưu lượng</translation>
        </message>
        <message id="orders.cancel_order">
            <source>orders.cancel_order</source>
            <translation>Hủy đơn</translation>
        </message>
        <message id="orders.no_orders">
            <source>orders.no_orders</source>
            <translation>Chưa có đơn hàng</translation>
        </message>
        <message id="orders.order_detail">
            <source>orders.order_detail</source>
            <translation>Chi tiết đơn hàng</translation>
        </message>
        <message id="orders.order_no">
            <source>orders.order_no</source>
            <translation>Mã đơn hàng</translation>
        </message>
        <message id="orders.pay_order">
            <source>orders.pay_order</source>
            <translation>Thanh toán</translation>
        </message>
        <message id="orders.status_cancelled">
            <source>orders.status_cancelled</source>
            <translation>Đã hủy</translation>
        </message>
        <message id="orders.status_credited">
            <source>orders.status_credited</source>
            <translation>Đã khấu trừ</translation>
        </message>
        <message id="orders.status_paid">
            <source>orders.status_paid</source>
            <translation>Đã thanh toán</translation>
        </message>
        <message id="orders.status_pending">
            <source>orders.status_pending</source>
            <translation>Chờ thanh toán</translation>
        </message>
        <message id="orders.title">
            <source>orders.title</source>
            <translation>Đơn hàng của tôi</translation>
        </message>
        <message id="purchase.actual_amount">
            <source>purchase.actual_amount</source>
            <translation>Thực trả</translation>
        </message>
        <message id="purchase.balance_deduct">
            <source>purchase.balance_deduct</source>
            <translation>Trừ vào số dư</translation>
        </message>
        <message id="purchase.billing_period">
            <source>purchase.billing_period</source>
            <translation>Chu kỳ thanh toán</translation>
        </message>
        <message id="purchase.confirm_pay_title">
            <source>purchase.confirm_pay_title</source>
            <translation>Xác nhận thanh toán</translation>
        </message>
        <message id="purchase.cost_detail">
            <source>purchase.cost_detail</source>
            <translation>Chi tiết chi phí</translation>
        </message>
        <message id="purchase.coupon">
            <source>purchase.coupon</source>
            <translation>Mã giảm giá</translation>
        </message>
        <message id="purchase.coupon_cleared">
            <source>purchase.coupon_cleared</source>
            <translation>Mã không áp dụng cho chu kỳ này nên đã bị gỡ</translation>
        </message>
        <message id="purchase.coupon_hint">
            <source>purchase.coupon_hint</source>
            <translation>Nhập mã giảm giá</translation>
        </message>
        <message id="purchase.coupon_invalid">
            <source>purchase.coupon_invalid</source>
            <translation>Mã giảm giá không hợp lệ</translation>
        </message>
        <message id="purchase.coupon_not_applicable">
            <source>purchase.coupon_not_applicable</source>
            <translation>Mã này không áp dụng cho chu kỳ đã chọn</translation>
        </message>
        <message id="purchase.deposit">
            <source>purchase.deposit</source>
            <translation>Nạp tiền</translation>
        </message>
        <message id="purchase.discount">
            <source>purchase.discount</source>
            <translation>Giảm giá</translation>
        </message>
        <message id="purchase.fee">
            <source>purchase.fee</source>
            <translation>Phí giao dịch</translation>
        </message>
        <message id="purchase.fee_amount">
            <source>purchase.fee_amount</source>
            <translation>Phí %1</translation>
        </message>
        <message id="purchase.fetch_failed">
            <source>purchase.fetch_failed</source>
            <translation>Không tải được danh sách gói</translation>
        </message>
        <message id="purchase.free">
            <source>purchase.free</source>
            <translation>Miễn phí</translation>
        </message>
        <message id="purchase.from_price">
            <source>purchase.from_price</source>
            <translation>Từ %1</translation>
        </message>
        <message id="purchase.half_yearly">
            <source>purchase.half_yearly</source>
            <translation>Nửa năm</translation>
        </message>
        <message id="purchase.includes_fee">
            <source>purchase.includes_fee</source>
            <translation>Đã gồm phí %1</translation>
        </message>
        <message id="purchase.method_not_supported">
            <source>purchase.method_not_supported</source>
            <translation>Không thể mở phương thức này tại đây, vui lòng chọn cách khác</translation>
        </message>
        <message id="purchase.monthly">
            <source>purchase.monthly</source>
            <translation>Hằng tháng</translation>
        </message>
        <message id="purchase.no_payment_method">
            <source>purchase.no_payment_method</source>
            <translation>Không có phương thức thanh toán</translation>
        </message>
        <message id="purchase.no_plans">
            <source>purchase.no_plans</source>
            <translation>Chưa có gói nào để mua</translation>
        </message>
        <message id="purchase.one_time">
            <source>purchase.one_time</source>
            <translation>Một lần</translation>
        </message>
        <message id="purchase.order_amount">
            <source>purchase.order_amount</source>
            <translation>Số tiền đơn hàng</translation>
        </message>
        <message id="purchase.order_failed">
            <source>purchase.order_failed</source>
            <translation>Không tạo được đơn hàng</translation>
        </message>
        <message id="purchase.order_info">
            <source>purchase.order_info</source>
            <translation>Thông tin đơn hàng</translation>
        </message>
        <message id="purchase.pay_failed">
            <source>purchase.pay_failed</source>
            <translation>Thanh toán thất bại</translation>
        </message>
        <message id="purchase.pay_now">
            <source>purchase.pay_now</source>
            <translation>Thanh toán %1</translation>
        </message>
        <message id="purchase.pay_success">
            <source>purchase.pay_success</source>
            <translation>Thanh toán thành công</translation>
        </message>
        <message id="purchase.payment_method">
            <source>purchase.payment_method</source>
            <translation>Phương thức thanh toán</translation>
        </message>
        <message id="purchase.plan_amount">
            <source>purchase.plan_amount</source>
            <translation>Giá gói</translation>
        </message>
        <message id="purchase.plan_balance_deduct">
            <source>purchase.plan_balance_deduct</source>
            <translation>Khấu trừ từ gói cũ</translation>
        </message>
        <message id="purchase.plan_info">
            <source>purchase.plan_info</source>
            <translation>Thông tin gói</translation>
        </message>
        <message id="purchase.pull_retry">
            <source>purchase.pull_retry</source>
            <translation>Kéo xuống để thử lại</translation>
        </message>
        <message id="purchase.quarterly">
            <source>purchase.quarterly</source>
            <translation>Hằng quý</translation>
        </message>
        <message id="purchase.recurring">
            <source>purchase.recurring</source>
            <translation>Gói định kỳ</translation>
        </message>
        <message id="purchase.refund_amount">
            <source>purchase.refund_amount</source>
            <translation>Số tiền hoàn</translation>
        </message>
        <message id="purchase.refund_to_balance">
            <source>purchase.refund_to_balance</source>
            <translation>Hoàn vào số dư</translation>
        </message>
        <message id="purchase.reset_traffic">
            <source>purchase.reset_traffic</source>
            <translation>Đặt lại lưu lượng</translation>
        </message>
        <message id="purchase.submit_order">
            <source>purchase.submit_order</source>
            <translation>Đặt hàng</translation>
        </message>
        <message id="purchase.subtitle">
            <source>purchase.subtitle</source>
            <translation>Chọn gói phù hợp với bạn</translation>
        </message>
        <message id="purchase.three_years">
            <source>purchase.three_years</source>
            <translation>Ba năm</translation>
        </message>
        <message id="purchase.title">
            <source>purchase.title</source>
            <translation>Mua gói</translation>
        </message>
        <message id="purchase.total">
            <source>purchase.total</source>
            <translation>Tổng cộng</translation>
        </message>
        <message id="purchase.traffic_pack">
            <source>purchase.traffic_pack</source>
            <translation>Gói dung lượng</translation>
        </message>
        <message id="purchase.two_years">
            <source>purchase.two_years</source>
            <translation>Hai năm</translation>
        </message>
        <message id="purchase.verify">
            <source>purchase.verify</source>
            <translation>Áp dụng</translation>
        </message>
        <message id="purchase.yearly">
            <source>purchase.yearly</source>
            <translation>Hằng năm</translation>
        </message>
        <message id="redeem.code_hint">
            <source>redeem.code_hint</source>
            <translation>Mã thẻ quà tặng</translation>
        </message>
        <message id="redeem.error_already_used">
            <source>redeem.error_already_used</source>
            <translation>Bạn đã dùng thẻ quà tặng này</translation>
        </message>
        <message id="redeem.error_empty">
            <source>redeem.error_empty</source>
            <translation>Vui lòng nhập mã</translation>
        </message>
        <message id="redeem.error_expired">
            <source>redeem.error_expired</source>
            <translation>Thẻ quà tặng đã hết hạn</translation>
        </message>
        <message id="redeem.error_failed">
            <source>redeem.error_failed</source>
            <translation>Đổi thất bại, vui lòng thử lại sau</translation>
        </message>
        <message id="redeem.error_limit_reached">
            <source>redeem.error_limit_reached</source>
            <translation>Thẻ quà tặng đã đạt giới hạn sử dụng</translation>
        </message>
        <message id="redeem.error_not_exist">
            <source>redeem.error_not_exist</source>
            <translation>Thẻ quà tặng không tồn tại</translation>
        </message>
        <message id="redeem.error_not_valid">
            <source>redeem.error_not_valid</source>
            <translation>Thẻ quà tặng chưa có hiệu lực</translation>
        </message>
        <message id="redeem.reward_balance">
            <source>redeem.reward_balance</source>
            <translation>số dư ¥%1</translation>
        </message>
        <message id="redeem.reward_device_limit">
            <source>redeem.reward_device_limit</source>
            <translation>%1 thiết bị</translation>
        </message>
        <message id="redeem.reward_expire_days">
            <source>redeem.reward_expire_days</source>
            <translation>%1 ngày gói</translation>
        </message>
        <message id="redeem.reward_reset">
            <source>redeem.reward_reset</source>
            <translation>đặt lại lưu lượng</translation>
        </message>
        <message id="redeem.reward_sep">
            <source>redeem.reward_sep</source>
            <translation>, </translation>
        </message>
        <message id="redeem.reward_traffic">
            <source>redeem.reward_traffic</source>
            <translation>%1 lưu lượng</translation>
        </message>
        <message id="redeem.submit">
            <source>redeem.submit</source>
            <translation>Đổi ngay</translation>
        </message>
        <message id="redeem.submitting">
            <source>redeem.submitting</source>
            <translation>Đang đổi…</translation>
        </message>
        <message id="redeem.subtitle">
            <source>redeem.subtitle</source>
            <translation>Nhập mã thẻ quà tặng để nhận thưởng</translation>
        </message>
        <message id="redeem.success_aggregate">
            <source>redeem.success_aggregate</source>
            <translation>Đổi thành công: %1</translation>
        </message>
        <message id="redeem.success_balance">
            <source>redeem.success_balance</source>
            <translation>Đổi thành công: số dư tăng ¥%1</translation>
        </message>
        <message id="redeem.success_duration">
            <source>redeem.success_duration</source>
            <translation>Đổi thành công: gói được gia hạn %1 ngày</translation>
        </message>
        <message id="redeem.success_other">
            <source>redeem.success_other</source>
            <translation>Đổi thành công %1</translation>
        </message>
        <message id="redeem.success_plan">
            <source>redeem.success_plan</source>
            <translation>Đổi thành công: nhận gói %1 ngày</translation>
        </message>
        <message id="redeem.success_plan_unlimited">
            <source>redeem.success_plan_unlimited</source>
            <translation>Đổi thành công: nhận gói không thời hạn</translation>
        </message>
        <message id="redeem.success_reset">
            <source>redeem.success_reset</source>
            <translation>Đổi thành công: lưu lượng đã được đặt lại</translation>
        </message>
        <message id="redeem.success_traffic">
            <source>redeem.success_traffic</source>
            <translation>Đổi thành công: thêm %1 lưu lượng</translation>
        </message>
        <message id="redeem.title">
            <source>redeem.title</source>
            <translation>Đổi thẻ quà tặng</translation>
        </message>
        <message id="settings.account_info">
            <source>settings.account_info</source>
            <translation>Thông tin tài khoản</translation>
        </message>
        <message id="settings.advanced">
            <source>settings.advanced</source>
            <translation>Nâng cao</translation>
        </message>
        <message id="settings.allow_lan_connection">
            <source>settings.allow_lan_connection</source>
            <translation>Cho phép kết nối LAN</translation>
        </message>
        <message id="settings.allow_lan_desc">
            <source>settings.allow_lan_desc</source>
            <translation>Thiết bị khác trong mạng có thể dùng proxy này</translation>
        </message>
        <message id="settings.appearance">
            <source>settings.appearance</source>
            <translation>Giao diện</translation>
        </message>
        <message id="settings.auto_renewal">
            <source>settings.auto_renewal</source>
            <translation>Tự động gia hạn</translation>
        </message>
        <message id="settings.balance">
            <source>settings.balance</source>
            <translation>Số dư</translation>
        </message>
        <message id="settings.change_failed">
            <source>settings.change_failed</source>
            <translation>Không đổi được mật khẩu</translation>
        </message>
        <message id="settings.change_password">
            <source>settings.change_password</source>
            <translation>Đổi mật khẩu</translation>
        </message>
        <message id="settings.check_update">
            <source>settings.check_update</source>
            <translation>Kiểm tra cập nhật</translation>
        </message>
        <message id="settings.clear_log">
            <source>settings.clear_log</source>
            <translation>Xóa nhật ký</translation>
        </message>
        <message id="settings.confirm_change">
            <source>settings.confirm_change</source>
            <translation>Đổi mật khẩu</translation>
        </message>
        <message id="settings.confirm_logout">
            <source>settings.confirm_logout</source>
            <translation>Đăng xuất</translation>
        </message>
        <message id="settings.confirm_new_password">
            <source>settings.confirm_new_password</source>
            <translation>Nhập lại mật khẩu mới</translation>
        </message>
        <message id="settings.copied_addr">
            <source>settings.copied_addr</source>
            <translation>Đã sao chép %1</translation>
        </message>
        <message id="settings.copy_all">
            <source>settings.copy_all</source>
            <translation>Sao chép tất cả</translation>
        </message>
        <message id="settings.dark">
            <source>settings.dark</source>
            <translation>Tối</translation>
        </message>
        <message id="settings.debug_log">
            <source>settings.debug_log</source>
            <translation>Nhật ký gỡ lỗi</translation>
        </message>
        <message id="settings.debug_log_unlocked">
            <source>settings.debug_log_unlocked</source>
            <translation>Đã mở nhật ký gỡ lỗi</translation>
        </message>
        <message id="settings.fill_password">
            <source>settings.fill_password</source>
            <translation>Hãy nhập mật khẩu hiện tại và mật khẩu mới</translation>
        </message>
        <message id="settings.follow_system">
            <source>settings.follow_system</source>
            <translation>Tự động</translation>
        </message>
        <message id="settings.global_mode">
            <source>settings.global_mode</source>
            <translation>Toàn cục</translation>
        </message>
        <message id="settings.invite">
            <source>settings.invite</source>
            <translation>Mời bạn bè</translation>
        </message>
        <message id="settings.lan_disabled">
            <source>settings.lan_disabled</source>
            <translation>Đã tắt kết nối LAN</translation>
        </message>
        <message id="settings.lan_enabled">
            <source>settings.lan_enabled</source>
            <translation>Đã cho phép kết nối LAN</translation>
        </message>
        <message id="settings.language">
            <source>settings.language</source>
            <translation>Ngôn ngữ</translation>
        </message>
        <message id="settings.launch_at_login">
            <source>settings.launch_at_login</source>
            <translation>Mở và kết nối khi đăng nhập</translation>
        </message>
        <message id="settings.launch_at_login_desc">
            <source>settings.launch_at_login_desc</source>
            <translation>Tự khởi động khi đăng nhập và khôi phục proxy hệ thống, chế độ nâng cao và nút lần trước</translation>
        </message>
        <message id="settings.launch_at_login_failed">
            <source>settings.launch_at_login_failed</source>
            <translation>Không thể thay đổi mục khởi động: %1</translation>
        </message>
        <message id="settings.light">
            <source>settings.light</source>
            <translation>Sáng</translation>
        </message>
        <message id="settings.logout_desc">
            <source>settings.logout_desc</source>
            <translation>Đăng xuất sẽ tắt proxy và ngắt kết nối. Hãy đăng nhập lại để dùng tiếp.</translation>
        </message>
        <message id="settings.mixed_port">
            <source>settings.mixed_port</source>
            <translation>Proxy hỗn hợp</translation>
        </message>
        <message id="settings.mixed_port_desc">
            <source>settings.mixed_port_desc</source>
            <translation>Địa chỉ cục bộ cho HTTP và SOCKS5</translation>
        </message>
        <message id="settings.more_info">
            <source>settings.more_info</source>
            <translation>Thêm</translation>
        </message>
        <message id="settings.my_orders">
            <source>settings.my_orders</source>
            <translation>Đơn hàng của tôi</translation>
        </message>
        <message id="settings.my_tickets">
            <source>settings.my_tickets</source>
            <translation>Phiếu hỗ trợ</translation>
        </message>
        <message id="settings.new_password">
            <source>settings.new_password</source>
            <translation>Mật khẩu mới</translation>
        </message>
        <message id="settings.not_running">
            <source>settings.not_running</source>
            <translation>Chưa chạy</translation>
        </message>
        <message id="settings.official_website">
            <source>settings.official_website</source>
            <translation>Trang web</translation>
        </message>
        <message id="settings.old_password">
            <source>settings.old_password</source>
            <translation>Mật khẩu hiện tại</translation>
        </message>
        <message id="settings.open_failed">
            <source>settings.open_failed</source>
            <translation>Không mở được trang web</translation>
        </message>
        <message id="settings.password_changed">
            <source>settings.password_changed</source>
            <translation>Đã đổi mật khẩu</translation>
        </message>
        <message id="settings.password_mismatch">
            <source>settings.password_mismatch</source>
            <translation>Hai mật khẩu mới không khớp</translation>
        </message>
        <message id="settings.password_too_short">
            <source>settings.password_too_short</source>
            <translation>Mật khẩu mới cần ít nhất 8 ký tự</translation>
        </message>
        <message id="settings.plan_reminders">
            <source>settings.plan_reminders</source>
            <translation>Nhắc lưu lượng và hạn dùng</translation>
        </message>
        <message id="settings.proxy_port">
            <source>settings.proxy_port</source>
            <translation>Cổng proxy</translation>
        </message>
        <message id="settings.proxy_preference">
            <source>settings.proxy_preference</source>
            <translation>Proxy</translation>
        </message>
        <message id="settings.pull_reload_account">
            <source>settings.pull_reload_account</source>
            <translation>Không tải được thông tin tài khoản; kéo xuống để thử lại</translation>
        </message>
        <message id="settings.routing_rules">
            <source>settings.routing_rules</source>
            <translation>Định tuyến</translation>
        </message>
        <message id="settings.rule_mode">
            <source>settings.rule_mode</source>
            <translation>Quy tắc</translation>
        </message>
        <message id="settings.submitting">
            <source>settings.submitting</source>
            <translation>Đang gửi…</translation>
        </message>
        <message id="settings.subscription_copied">
            <source>settings.subscription_copied</source>
            <translation>Đã sao chép liên kết đăng ký</translation>
        </message>
        <message id="settings.subscription_copy">
            <source>settings.subscription_copy</source>
            <translation>Sao chép liên kết</translation>
        </message>
        <message id="settings.subscription_hide">
            <source>settings.subscription_hide</source>
            <translation>Ẩn</translation>
        </message>
        <message id="settings.subscription_qr">
            <source>settings.subscription_qr</source>
            <translation>Nhập trên điện thoại</translation>
        </message>
        <message id="settings.subscription_qr_a11y">
            <source>settings.subscription_qr_a11y</source>
            <translation>Mã QR của liên kết đăng ký</translation>
        </message>
        <message id="settings.subscription_reveal">
            <source>settings.subscription_reveal</source>
            <translation>Nhấn để hiện mã QR gói đăng ký</translation>
        </message>
        <message id="settings.subscription_warning">
            <source>settings.subscription_warning</source>
            <translation>Liên kết đăng ký giống như mật khẩu: đừng chia sẻ nó.</translation>
        </message>
        <message id="settings.subtitle">
            <source>settings.subtitle</source>
            <translation>Tài khoản, giao diện và proxy</translation>
        </message>
        <message id="settings.support">
            <source>settings.support</source>
            <translation>Hỗ trợ trực tuyến</translation>
        </message>
        <message id="settings.theme_mode">
            <source>settings.theme_mode</source>
            <translation>Chủ đề</translation>
        </message>
        <message id="settings.title">
            <source>settings.title</source>
            <translation>Cài đặt</translation>
        </message>
        <message id="settings.traffic_log">
            <source>settings.traffic_log</source>
            <translation>Nhật ký lưu lượng</translation>
        </message>
        <message id="settings.webview_load_failed">
            <source>settings.webview_load_failed</source>
            <translation>Không tải được trang trò chuyện</translation>
        </message>
        <message id="singbox.auth_cancelled">
            <source>singbox.auth_cancelled</source>
            <translation>Bạn đã hủy cấp quyền. Chế độ nâng cao cần quyền quản trị để khởi động.</translation>
        </message>
        <message id="singbox.binary_missing">
            <source>singbox.binary_missing</source>
            <translation>Không thể khởi động sing-box: thiếu chương trình lõi. Vui lòng cài đặt lại ứng dụng.</translation>
        </message>
        <message id="singbox.binary_not_found">
            <source>singbox.binary_not_found</source>
            <translation>Không tìm thấy chương trình lõi (đã thử: %1)</translation>
        </message>
        <message id="singbox.config_write_failed">
            <source>singbox.config_write_failed</source>
            <translation>Không thể ghi tệp cấu hình lõi %1</translation>
        </message>
        <message id="singbox.core_exit_code">
            <source>singbox.core_exit_code</source>
            <translation>mã thoát %1</translation>
        </message>
        <message id="singbox.core_exit_signal">
            <source>singbox.core_exit_signal</source>
            <translation>tín hiệu %1</translation>
        </message>
        <message id="singbox.core_not_answering">
            <source>singbox.core_not_answering</source>
            <translation>lõi không phản hồi</translation>
        </message>
        <message id="singbox.core_not_running">
            <source>singbox.core_not_running</source>
            <translation>không chạy sau khi máy thức dậy hoặc mạng thay đổi</translation>
        </message>
        <message id="singbox.data_folder_failed">
            <source>singbox.data_folder_failed</source>
            <translation>Không thể dùng thư mục dữ liệu %1: %2</translation>
        </message>
        <message id="singbox.elevation_unavailable">
            <source>singbox.elevation_unavailable</source>
            <translation>Chế độ nâng cao cần quyền quản trị, nhưng hệ thống không thể yêu cầu quyền này. Hãy cài đặt hoặc bật thành phần cấp quyền của hệ thống (pkexec của polkit trên Linux) rồi thử lại, hoặc tạm dùng proxy hệ thống.</translation>
        </message>
        <message id="singbox.install_permission_failed">
            <source>singbox.install_permission_failed</source>
            <translation>Không thể cài đặt chương trình lõi. Vui lòng kiểm tra quyền truy cập tệp.</translation>
        </message>
        <message id="singbox.parse_failed">
            <source>singbox.parse_failed</source>
            <translation>Không thể đọc dữ liệu gói đăng ký</translation>
        </message>
        <message id="singbox.process_exited_early">
            <source>singbox.process_exited_early</source>
            <translation>Tiến trình lõi đã thoát ngay sau khi khởi động</translation>
        </message>
        <message id="singbox.start_failed">
            <source>singbox.start_failed</source>
            <translation>Không thể khởi động sing-box. Vui lòng thử lại sau.</translation>
        </message>
        <message id="singbox.start_failed_detail">
            <source>singbox.start_failed_detail</source>
            <translation>Không thể khởi động sing-box: %1</translation>
        </message>
        <message id="singbox.system_proxy_failed">
            <source>singbox.system_proxy_failed</source>
            <translation>Không thể thay đổi proxy hệ thống</translation>
        </message>
        <message id="singbox.unknown_error">
            <source>singbox.unknown_error</source>
            <translation>Lỗi không xác định</translation>
        </message>
        <message id="tab.home">
            <source>tab.home</source>
            <translation>Trang chủ</translation>
        </message>
        <message id="tab.purchase">
            <source>tab.purchase</source>
            <translation>Mua gói</translation>
        </message>
        <message id="tab.settings">
            <source>tab.settings</source>
            <translation>Cài đặt</translation>
        </message>
        <message id="ticket.attach_diagnostics">
            <source>ticket.attach_diagnostics</source>
            <translation>Đính kèm thông tin chẩn đoán</translation>
        </message>
        <message id="ticket.close_failed">
            <source>ticket.close_failed</source>
            <translation>Không thể đóng phiếu</translation>
        </message>
        <message id="ticket.content">
            <source>ticket.content</source>
            <translation>Mô tả vấn đề của bạn</translation>
        </message>
        <message id="ticket.create">
            <source>ticket.create</source>
            <translation>Tạo phiếu mới</translation>
        </message>
        <message id="ticket.diagnostics_hint">
            <source>ticket.diagnostics_hint</source>
            <translation>Nội dung này được thêm vào tin nhắn đầu tiên. Token, mật khẩu, email và địa chỉ IP đã được xóa.</translation>
        </message>
        <message id="ticket.no_tickets">
            <source>ticket.no_tickets</source>
            <translation>Chưa có phiếu nào</translation>
        </message>
        <message id="ticket.reply">
            <source>ticket.reply</source>
            <translation>Nhập phản hồi</translation>
        </message>
        <message id="ticket.send">
            <source>ticket.send</source>
            <translation>Gửi</translation>
        </message>
        <message id="ticket.send_failed">
            <source>ticket.send_failed</source>
            <translation>Gửi thất bại</translation>
        </message>
        <message id="ticket.status_closed">
            <source>ticket.status_closed</source>
            <translation>Đã đóng</translation>
        </message>
        <message id="ticket.status_open">
            <source>ticket.status_open</source>
            <translation>Đang chờ phản hồi</translation>
        </message>
        <message id="ticket.status_replied">
            <source>ticket.status_replied</source>
            <translation>Đã phản hồi</translation>
        </message>
        <message id="ticket.subject">
            <source>ticket.subject</source>
            <translation>Chủ đề</translation>
        </message>
        <message id="ticket.submit">
            <source>ticket.submit</source>
            <translation>Đã gửi phiếu</translation>
        </message>
        <message id="ticket.title">
            <source>ticket.title</source>
            <translation>Phiếu hỗ trợ của tôi</translation>
        </message>
        <message id="traffic.download">
            <source>traffic.download</source>
            <translation>Tải xuống</translation>
        </message>
        <message id="traffic.expired">
            <source>traffic.expired</source>
            <translation>Đã hết hạn</translation>
        </message>
        <message id="traffic.expiry">
            <source>traffic.expiry</source>
            <translation>Hạn dùng</translation>
        </message>
        <message id="traffic.no_records">
            <source>traffic.no_records</source>
            <translation>Chưa có bản ghi lưu lượng</translation>
        </message>
        <message id="traffic.remaining">
            <source>traffic.remaining</source>
            <translation>Dung lượng</translation>
        </message>
        <message id="traffic.reset_in_days">
            <source>traffic.reset_in_days</source>
            <translation>Đặt lại sau %1 ngày</translation>
        </message>
        <message id="traffic.upload">
            <source>traffic.upload</source>
            <translation>Tải lên</translation>
        </message>
        <message id="tray.enhanced_mode">
            <source>tray.enhanced_mode</source>
            <translation>Chế độ nâng cao</translation>
        </message>
        <message id="tray.node_submenu">
            <source>tray.node_submenu</source>
            <translation>Chuyển máy chủ</translation>
        </message>
        <message id="tray.quit">
            <source>tray.quit</source>
            <translation>Thoát</translation>
        </message>
        <message id="tray.show_window">
            <source>tray.show_window</source>
            <translation>Hiện cửa sổ</translation>
        </message>
        <message id="tray.system_proxy">
            <source>tray.system_proxy</source>
            <translation>Proxy hệ thống</translation>
        </message>
        <message id="update.already_latest">
            <source>update.already_latest</source>
            <translation>Bạn đang dùng phiên bản mới nhất</translation>
        </message>
        <message id="update.already_latest_v">
            <source>update.already_latest_v</source>
            <translation>Bạn đang dùng phiên bản mới nhất (%1)</translation>
        </message>
        <message id="update.check_failed">
            <source>update.check_failed</source>
            <translation>Không thể kiểm tra cập nhật</translation>
        </message>
        <message id="update.check_retry">
            <source>update.check_retry</source>
            <translation>Không thể kiểm tra cập nhật, vui lòng thử lại sau</translation>
        </message>
        <message id="update.current_version">
            <source>update.current_version</source>
            <translation>Phiên bản hiện tại %1, phiên bản mới nhất %2</translation>
        </message>
        <message id="update.go_update">
            <source>update.go_update</source>
            <translation>Cập nhật ngay</translation>
        </message>
        <message id="update.later">
            <source>update.later</source>
            <translation>Để sau</translation>
        </message>
        <message id="update.new_version">
            <source>update.new_version</source>
            <translation>Đã có phiên bản mới</translation>
        </message>
        <message id="update.no_subscribe_info">
            <source>update.no_subscribe_info</source>
            <translation>Không có thông tin gói đăng ký, không thể kiểm tra cập nhật</translation>
        </message>
    </context>
</TS>
