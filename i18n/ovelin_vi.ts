<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
    <context>
        <name>Ovelin</name>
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
        <message id="common.last_update">
            <source>common.last_update</source>
            <translation>Cập nhật lần cuối %1</translation>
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
        <message id="purchase.deposit">
            <source>purchase.deposit</source>
            <translation>Nạp tiền</translation>
        </message>
        <message id="purchase.half_yearly">
            <source>purchase.half_yearly</source>
            <translation>Nửa năm</translation>
        </message>
        <message id="purchase.monthly">
            <source>purchase.monthly</source>
            <translation>Hằng tháng</translation>
        </message>
        <message id="purchase.one_time">
            <source>purchase.one_time</source>
            <translation>Một lần</translation>
        </message>
        <message id="purchase.quarterly">
            <source>purchase.quarterly</source>
            <translation>Hằng quý</translation>
        </message>
        <message id="purchase.reset_traffic">
            <source>purchase.reset_traffic</source>
            <translation>Đặt lại lưu lượng</translation>
        </message>
        <message id="purchase.three_years">
            <source>purchase.three_years</source>
            <translation>Ba năm</translation>
        </message>
        <message id="purchase.two_years">
            <source>purchase.two_years</source>
            <translation>Hai năm</translation>
        </message>
        <message id="purchase.yearly">
            <source>purchase.yearly</source>
            <translation>Hằng năm</translation>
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
        <message id="singbox.install_permission_failed">
            <source>singbox.install_permission_failed</source>
            <translation>Không thể cài đặt chương trình lõi. Vui lòng kiểm tra quyền truy cập tệp.</translation>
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
    </context>
</TS>
