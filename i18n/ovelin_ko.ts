<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Ovelin</name>
        <message id="a11y.back">
            <source>a11y.back</source>
            <translation>뒤로</translation>
        </message>
        <message id="a11y.busy">
            <source>a11y.busy</source>
            <translation>잠시 기다려 주세요</translation>
        </message>
        <message id="a11y.close">
            <source>a11y.close</source>
            <translation>닫기</translation>
        </message>
        <message id="a11y.copy">
            <source>a11y.copy</source>
            <translation>복사</translation>
        </message>
        <message id="a11y.email_domains">
            <source>a11y.email_domains</source>
            <translation>이메일 도메인 선택</translation>
        </message>
        <message id="a11y.hide_password">
            <source>a11y.hide_password</source>
            <translation>비밀번호 숨기기</translation>
        </message>
        <message id="a11y.latency_ms">
            <source>a11y.latency_ms</source>
            <translation>지연 %1ms</translation>
        </message>
        <message id="a11y.latency_untested">
            <source>a11y.latency_untested</source>
            <translation>지연 결과 없음</translation>
        </message>
        <message id="a11y.node_count">
            <source>a11y.node_count</source>
            <translation>노드 %1개</translation>
        </message>
        <message id="a11y.node_list">
            <source>a11y.node_list</source>
            <translation>노드 목록</translation>
        </message>
        <message id="a11y.page_of">
            <source>a11y.page_of</source>
            <translation>%2개 중 %1번째</translation>
        </message>
        <message id="a11y.refresh_subscription">
            <source>a11y.refresh_subscription</source>
            <translation>구독 새로 고침</translation>
        </message>
        <message id="a11y.selected">
            <source>a11y.selected</source>
            <translation>선택됨</translation>
        </message>
        <message id="a11y.show_password">
            <source>a11y.show_password</source>
            <translation>비밀번호 표시</translation>
        </message>
        <message id="a11y.tab_bar">
            <source>a11y.tab_bar</source>
            <translation>페이지</translation>
        </message>
        <message id="app.connecting_server">
            <source>app.connecting_server</source>
            <translation>서버에 연결 중…</translation>
        </message>
        <message id="app.initializing">
            <source>app.initializing</source>
            <translation>초기화 중…</translation>
        </message>
        <message id="app.preparing_engine">
            <source>app.preparing_engine</source>
            <translation>엔진 준비 중…</translation>
        </message>
        <message id="app.server_unreachable">
            <source>app.server_unreachable</source>
            <translation>서버에 연결할 수 없습니다</translation>
        </message>
        <message id="app.startup_failed">
            <source>app.startup_failed</source>
            <translation>시작에 실패했습니다. 다시 시도하세요</translation>
        </message>
        <message id="app.verifying_account">
            <source>app.verifying_account</source>
            <translation>계정 확인 중…</translation>
        </message>
        <message id="auth.code_hint">
            <source>auth.code_hint</source>
            <translation>이메일 인증 코드</translation>
        </message>
        <message id="auth.code_sent">
            <source>auth.code_sent</source>
            <translation>코드를 보냈습니다. 메일함을 확인하세요</translation>
        </message>
        <message id="auth.confirm_password_hint">
            <source>auth.confirm_password_hint</source>
            <translation>비밀번호 확인</translation>
        </message>
        <message id="auth.email">
            <source>auth.email</source>
            <translation>이메일</translation>
        </message>
        <message id="auth.email_first">
            <source>auth.email_first</source>
            <translation>먼저 이메일을 입력하세요</translation>
        </message>
        <message id="auth.email_hint">
            <source>auth.email_hint</source>
            <translation>이메일 주소</translation>
        </message>
        <message id="auth.enter_email_password">
            <source>auth.enter_email_password</source>
            <translation>이메일과 비밀번호를 입력하세요</translation>
        </message>
        <message id="auth.fill_all_fields">
            <source>auth.fill_all_fields</source>
            <translation>모든 항목을 입력하세요</translation>
        </message>
        <message id="auth.forgot_password_question">
            <source>auth.forgot_password_question</source>
            <translation>비밀번호를 잊으셨나요?</translation>
        </message>
        <message id="auth.invite_code">
            <source>auth.invite_code</source>
            <translation>초대 코드(선택)</translation>
        </message>
        <message id="auth.invite_code_required">
            <source>auth.invite_code_required</source>
            <translation>초대 코드(필수)</translation>
        </message>
        <message id="auth.login_button">
            <source>auth.login_button</source>
            <translation>로그인</translation>
        </message>
        <message id="auth.login_check_credentials">
            <source>auth.login_check_credentials</source>
            <translation>로그인에 실패했습니다. 이메일과 비밀번호를 확인하세요</translation>
        </message>
        <message id="auth.login_subtitle">
            <source>auth.login_subtitle</source>
            <translation>계속하려면 계정에 로그인하세요</translation>
        </message>
        <message id="auth.login_title">
            <source>auth.login_title</source>
            <translation>%1에 오신 것을 환영합니다</translation>
        </message>
        <message id="auth.logout">
            <source>auth.logout</source>
            <translation>로그아웃</translation>
        </message>
        <message id="auth.new_password_hint">
            <source>auth.new_password_hint</source>
            <translation>비밀번호 설정</translation>
        </message>
        <message id="auth.no_account_question">
            <source>auth.no_account_question</source>
            <translation>계정이 없나요? 가입하기</translation>
        </message>
        <message id="auth.password_hint">
            <source>auth.password_hint</source>
            <translation>비밀번호</translation>
        </message>
        <message id="auth.password_mismatch">
            <source>auth.password_mismatch</source>
            <translation>비밀번호가 일치하지 않습니다</translation>
        </message>
        <message id="auth.password_reset_ok">
            <source>auth.password_reset_ok</source>
            <translation>비밀번호가 재설정되었습니다. 새 비밀번호로 로그인하세요</translation>
        </message>
        <message id="auth.register_button">
            <source>auth.register_button</source>
            <translation>가입하기</translation>
        </message>
        <message id="auth.register_retry">
            <source>auth.register_retry</source>
            <translation>가입에 실패했습니다. 잠시 후 다시 시도하세요</translation>
        </message>
        <message id="auth.register_subtitle">
            <source>auth.register_subtitle</source>
            <translation>아래 정보를 입력해 가입하세요</translation>
        </message>
        <message id="auth.register_success">
            <source>auth.register_success</source>
            <translation>가입되었습니다. 로그인하세요</translation>
        </message>
        <message id="auth.register_title">
            <source>auth.register_title</source>
            <translation>계정 만들기</translation>
        </message>
        <message id="auth.reset_button">
            <source>auth.reset_button</source>
            <translation>재설정</translation>
        </message>
        <message id="auth.reset_password">
            <source>auth.reset_password</source>
            <translation>비밀번호 재설정</translation>
        </message>
        <message id="auth.reset_retry">
            <source>auth.reset_retry</source>
            <translation>재설정에 실패했습니다. 잠시 후 다시 시도하세요</translation>
        </message>
        <message id="auth.reset_subtitle">
            <source>auth.reset_subtitle</source>
            <translation>이메일로 받은 코드로 새 비밀번호를 설정하세요</translation>
        </message>
        <message id="auth.send_code">
            <source>auth.send_code</source>
            <translation>코드 전송</translation>
        </message>
        <message id="auth.send_code_failed">
            <source>auth.send_code_failed</source>
            <translation>코드를 보내지 못했습니다. 잠시 후 다시 시도하세요</translation>
        </message>
        <message id="auth.username_hint">
            <source>auth.username_hint</source>
            <translation>이메일 사용자 이름</translation>
        </message>
        <message id="chat.engine_stopped">
            <source>chat.engine_stopped</source>
            <translation>웹 보기가 예기치 않게 종료되었습니다</translation>
        </message>
        <message id="chat.engine_unavailable">
            <source>chat.engine_unavailable</source>
            <translation>웹 보기를 시작할 수 없습니다</translation>
        </message>
        <message id="common.cancel">
            <source>common.cancel</source>
            <translation>취소</translation>
        </message>
        <message id="common.close">
            <source>common.close</source>
            <translation>닫기</translation>
        </message>
        <message id="common.confirm">
            <source>common.confirm</source>
            <translation>확인</translation>
        </message>
        <message id="common.copy">
            <source>common.copy</source>
            <translation>복사됨</translation>
        </message>
        <message id="common.disabled">
            <source>common.disabled</source>
            <translation>꺼짐</translation>
        </message>
        <message id="common.enabled">
            <source>common.enabled</source>
            <translation>켜짐</translation>
        </message>
        <message id="common.last_update">
            <source>common.last_update</source>
            <translation>마지막 업데이트 %1</translation>
        </message>
        <message id="common.load_failed">
            <source>common.load_failed</source>
            <translation>불러오지 못했습니다</translation>
        </message>
        <message id="common.loading">
            <source>common.loading</source>
            <translation>불러오는 중…</translation>
        </message>
        <message id="common.no_more">
            <source>common.no_more</source>
            <translation>더 이상 없습니다</translation>
        </message>
        <message id="common.pull_refresh">
            <source>common.pull_refresh</source>
            <translation>당겨서 새로고침</translation>
        </message>
        <message id="common.refresh_done">
            <source>common.refresh_done</source>
            <translation>새로고침 완료</translation>
        </message>
        <message id="common.refresh_failed">
            <source>common.refresh_failed</source>
            <translation>새로고침 실패</translation>
        </message>
        <message id="common.refreshing">
            <source>common.refreshing</source>
            <translation>새로고침 중…</translation>
        </message>
        <message id="common.release_refresh">
            <source>common.release_refresh</source>
            <translation>놓으면 새로고침</translation>
        </message>
        <message id="common.retry">
            <source>common.retry</source>
            <translation>다시 시도</translation>
        </message>
        <message id="common.submit_failed">
            <source>common.submit_failed</source>
            <translation>제출하지 못했습니다</translation>
        </message>
        <message id="deposit.action">
            <source>deposit.action</source>
            <translation>충전</translation>
        </message>
        <message id="deposit.actual_received">
            <source>deposit.actual_received</source>
            <translation>실제 입금액</translation>
        </message>
        <message id="deposit.amount_hint">
            <source>deposit.amount_hint</source>
            <translation>1~1000 사이의 정수</translation>
        </message>
        <message id="deposit.amount_label">
            <source>deposit.amount_label</source>
            <translation>충전 금액</translation>
        </message>
        <message id="deposit.amount_max">
            <source>deposit.amount_max</source>
            <translation>충전 금액은 최대 ¥1000입니다</translation>
        </message>
        <message id="deposit.amount_min">
            <source>deposit.amount_min</source>
            <translation>충전 금액은 최소 ¥1입니다</translation>
        </message>
        <message id="deposit.amount_range">
            <source>deposit.amount_range</source>
            <translation>1회 ¥1~¥1000, 정수만 가능</translation>
        </message>
        <message id="deposit.amount_step">
            <source>deposit.amount_step</source>
            <translation>금액</translation>
        </message>
        <message id="deposit.bonus_amount">
            <source>deposit.bonus_amount</source>
            <translation>보너스 금액</translation>
        </message>
        <message id="deposit.custom_amount">
            <source>deposit.custom_amount</source>
            <translation>직접 입력</translation>
        </message>
        <message id="deposit.title">
            <source>deposit.title</source>
            <translation>잔액 충전</translation>
        </message>
        <message id="deposit.whole_yuan_only">
            <source>deposit.whole_yuan_only</source>
            <translation>원 단위 정수로 입력하세요</translation>
        </message>
        <message id="error_page.close_app">
            <source>error_page.close_app</source>
            <translation>앱 닫기</translation>
        </message>
        <message id="error_page.contact_support">
            <source>error_page.contact_support</source>
            <translation>고객 지원 문의</translation>
        </message>
        <message id="error_page.copy_log">
            <source>error_page.copy_log</source>
            <translation>로그 복사</translation>
        </message>
        <message id="error_page.log_copied">
            <source>error_page.log_copied</source>
            <translation>로그를 클립보드에 복사했습니다</translation>
        </message>
        <message id="error_page.no_log">
            <source>error_page.no_log</source>
            <translation>아직 로그가 없습니다</translation>
        </message>
        <message id="error_page.tip_browser">
            <source>error_page.tip_browser</source>
            <translation>브라우저에서 아무 웹사이트나 열어 연결을 확인하세요</translation>
        </message>
        <message id="error_page.tip_contact">
            <source>error_page.tip_contact</source>
            <translation>계속 실패하면 고객 지원에 문의하세요</translation>
        </message>
        <message id="error_page.tip_vpn">
            <source>error_page.tip_vpn</source>
            <translation>다른 VPN 또는 프록시 프로그램을 끄고 다시 시도하세요</translation>
        </message>
        <message id="error_page.tip_wifi">
            <source>error_page.tip_wifi</source>
            <translation>Wi-Fi 또는 네트워크 연결을 확인하세요</translation>
        </message>
        <message id="error_page.title">
            <source>error_page.title</source>
            <translation>연결 실패</translation>
        </message>
        <message id="error_page.try_following">
            <source>error_page.try_following</source>
            <translation>다음을 시도해 보세요:</translation>
        </message>
        <message id="home.active">
            <source>home.active</source>
            <translation>사용 중</translation>
        </message>
        <message id="home.admin_required">
            <source>home.admin_required</source>
            <translation>향상 모드에는 관리자 권한이 필요합니다. 권한 요청에서 허용한 후 다시 시도하세요.</translation>
        </message>
        <message id="home.already_purchased">
            <source>home.already_purchased</source>
            <translation>이미 구매했어요</translation>
        </message>
        <message id="home.auto_select">
            <source>home.auto_select</source>
            <translation>자동 선택</translation>
        </message>
        <message id="home.buy_now">
            <source>home.buy_now</source>
            <translation>지금 구매</translation>
        </message>
        <message id="home.buy_to_start">
            <source>home.buy_to_start</source>
            <translation>요금제를 구매하고 시작하세요</translation>
        </message>
        <message id="home.core_gave_up">
            <source>home.core_gave_up</source>
            <translation>코어가 계속 중지됩니다(%1). 자동 재시작을 멈췄습니다.</translation>
        </message>
        <message id="home.core_problem">
            <source>home.core_problem</source>
            <translation>코어가 실행되고 있지 않습니다</translation>
        </message>
        <message id="home.core_stopped">
            <source>home.core_stopped</source>
            <translation>코어가 중지되었습니다(%1). 다시 시작하는 중…</translation>
        </message>
        <message id="home.current_plan">
            <source>home.current_plan</source>
            <translation>현재 요금제</translation>
        </message>
        <message id="home.days_unit">
            <source>home.days_unit</source>
            <translation>일</translation>
        </message>
        <message id="home.enhanced_mode">
            <source>home.enhanced_mode</source>
            <translation>강화 모드</translation>
        </message>
        <message id="home.expire_date">
            <source>home.expire_date</source>
            <translation>%1 만료</translation>
        </message>
        <message id="home.expired_date">
            <source>home.expired_date</source>
            <translation>%1에 만료됨</translation>
        </message>
        <message id="home.fetch_subscribe_failed">
            <source>home.fetch_subscribe_failed</source>
            <translation>구독 정보를 불러오지 못했습니다</translation>
        </message>
        <message id="home.fetching_nodes">
            <source>home.fetching_nodes</source>
            <translation>노드를 가져오는 중…</translation>
        </message>
        <message id="home.load_failed_retry">
            <source>home.load_failed_retry</source>
            <translation>불러오지 못했습니다. 탭하여 다시 시도</translation>
        </message>
        <message id="home.no_subscription">
            <source>home.no_subscription</source>
            <translation>구독 없음</translation>
        </message>
        <message id="home.node_line">
            <source>home.node_line</source>
            <translation>현재 노드</translation>
        </message>
        <message id="home.node_offline">
            <source>home.node_offline</source>
            <translation>오프라인</translation>
        </message>
        <message id="home.node_rate_a11y">
            <source>home.node_rate_a11y</source>
            <translation>트래픽 배율 %1</translation>
        </message>
        <message id="home.node_search">
            <source>home.node_search</source>
            <translation>노드 검색</translation>
        </message>
        <message id="home.node_search_clear">
            <source>home.node_search_clear</source>
            <translation>검색 지우기</translation>
        </message>
        <message id="home.node_search_empty">
            <source>home.node_search_empty</source>
            <translation>일치하는 노드가 없습니다</translation>
        </message>
        <message id="home.node_sort">
            <source>home.node_sort</source>
            <translation>정렬</translation>
        </message>
        <message id="home.node_sort_fastest">
            <source>home.node_sort_fastest</source>
            <translation>빠른 순</translation>
        </message>
        <message id="home.node_sort_panel">
            <source>home.node_sort_panel</source>
            <translation>패널 순서</translation>
        </message>
        <message id="home.preparing">
            <source>home.preparing</source>
            <translation>준비하는 중…</translation>
        </message>
        <message id="home.renew_plan">
            <source>home.renew_plan</source>
            <translation>요금제 갱신</translation>
        </message>
        <message id="home.reset_traffic">
            <source>home.reset_traffic</source>
            <translation>데이터 초기화</translation>
        </message>
        <message id="home.select_node">
            <source>home.select_node</source>
            <translation>노드 선택</translation>
        </message>
        <message id="home.speed_test">
            <source>home.speed_test</source>
            <translation>속도 테스트</translation>
        </message>
        <message id="home.starting">
            <source>home.starting</source>
            <translation>시작하는 중…</translation>
        </message>
        <message id="home.system_proxy">
            <source>home.system_proxy</source>
            <translation>프록시 설정</translation>
        </message>
        <message id="home.toggle_failed">
            <source>home.toggle_failed</source>
            <translation>향상 모드를 전환하지 못했습니다. 잠시 후 다시 시도하세요.</translation>
        </message>
        <message id="home.traffic_usage">
            <source>home.traffic_usage</source>
            <translation>데이터 사용량</translation>
        </message>
        <message id="home.unknown_plan">
            <source>home.unknown_plan</source>
            <translation>알 수 없는 요금제</translation>
        </message>
        <message id="home.unlimited">
            <source>home.unlimited</source>
            <translation>기한 없음</translation>
        </message>
        <message id="invite.commission_balance">
            <source>invite.commission_balance</source>
            <translation>커미션 잔액</translation>
        </message>
        <message id="invite.commission_detail">
            <source>invite.commission_detail</source>
            <translation>커미션 내역</translation>
        </message>
        <message id="invite.commission_rate">
            <source>invite.commission_rate</source>
            <translation>커미션 비율</translation>
        </message>
        <message id="invite.confirm_withdraw">
            <source>invite.confirm_withdraw</source>
            <translation>출금 신청</translation>
        </message>
        <message id="invite.confirming">
            <source>invite.confirming</source>
            <translation>확인 중</translation>
        </message>
        <message id="invite.copy_code">
            <source>invite.copy_code</source>
            <translation>코드 복사</translation>
        </message>
        <message id="invite.enter_withdraw_account">
            <source>invite.enter_withdraw_account</source>
            <translation>출금 계정을 입력하세요</translation>
        </message>
        <message id="invite.generate">
            <source>invite.generate</source>
            <translation>코드 생성</translation>
        </message>
        <message id="invite.generate_failed">
            <source>invite.generate_failed</source>
            <translation>코드를 만들지 못했습니다</translation>
        </message>
        <message id="invite.invite_code">
            <source>invite.invite_code</source>
            <translation>초대 코드</translation>
        </message>
        <message id="invite.invited_users">
            <source>invite.invited_users</source>
            <translation>초대한 사용자</translation>
        </message>
        <message id="invite.link_copied">
            <source>invite.link_copied</source>
            <translation>코드를 복사했습니다</translation>
        </message>
        <message id="invite.no_code_hint">
            <source>invite.no_code_hint</source>
            <translation>초대 코드가 없습니다. 오른쪽 버튼으로 만드세요</translation>
        </message>
        <message id="invite.title">
            <source>invite.title</source>
            <translation>친구 초대</translation>
        </message>
        <message id="invite.total_commission">
            <source>invite.total_commission</source>
            <translation>누적 커미션</translation>
        </message>
        <message id="invite.transfer">
            <source>invite.transfer</source>
            <translation>잔액으로 이체</translation>
        </message>
        <message id="invite.transfer_amount">
            <source>invite.transfer_amount</source>
            <translation>커미션 잔액 이하의 정수를 입력하세요</translation>
        </message>
        <message id="invite.transfer_failed">
            <source>invite.transfer_failed</source>
            <translation>이체에 실패했습니다</translation>
        </message>
        <message id="invite.transfer_success">
            <source>invite.transfer_success</source>
            <translation>잔액으로 이체했습니다</translation>
        </message>
        <message id="invite.withdraw">
            <source>invite.withdraw</source>
            <translation>출금</translation>
        </message>
        <message id="invite.withdraw_amount">
            <source>invite.withdraw_amount</source>
            <translation>출금 방법을 선택하고 계정을 입력하세요</translation>
        </message>
        <message id="invite.withdraw_closed">
            <source>invite.withdraw_closed</source>
            <translation>현재 출금을 지원하지 않습니다</translation>
        </message>
        <message id="invite.withdraw_success">
            <source>invite.withdraw_success</source>
            <translation>출금 신청이 접수되었습니다</translation>
        </message>
        <message id="network.operation_failed">
            <source>network.operation_failed</source>
            <translation>작업에 실패했습니다. 잠시 후 다시 시도하세요</translation>
        </message>
        <message id="network.timeout">
            <source>network.timeout</source>
            <translation>요청 시간이 초과되었습니다. 네트워크를 확인한 후 다시 시도하세요.</translation>
        </message>
        <message id="network.unreachable">
            <source>network.unreachable</source>
            <translation>서버에 연결할 수 없습니다. 네트워크 연결을 확인하세요.</translation>
        </message>
        <message id="notify.expired_body">
            <source>notify.expired_body</source>
            <translation>갱신하면 계속 이용할 수 있습니다.</translation>
        </message>
        <message id="notify.expired_title">
            <source>notify.expired_title</source>
            <translation>요금제가 만료되었습니다</translation>
        </message>
        <message id="notify.expiry_body_day">
            <source>notify.expiry_body_day</source>
            <translation>요금제가 하루 안에 만료됩니다. 갱신하면 계속 이용할 수 있습니다.</translation>
        </message>
        <message id="notify.expiry_body_days">
            <source>notify.expiry_body_days</source>
            <translation>요금제가 %1일 안에 만료됩니다. 갱신하면 계속 이용할 수 있습니다.</translation>
        </message>
        <message id="notify.expiry_title">
            <source>notify.expiry_title</source>
            <translation>요금제가 곧 만료됩니다</translation>
        </message>
        <message id="notify.open_purchase">
            <source>notify.open_purchase</source>
            <translation>갱신하기</translation>
        </message>
        <message id="notify.traffic_body">
            <source>notify.traffic_body</source>
            <translation>요금제 트래픽의 %1%를 사용했습니다.</translation>
        </message>
        <message id="notify.traffic_title">
            <source>notify.traffic_title</source>
            <translation>트래픽이 얼마 남지 않았습니다</translation>
        </message>
        <message id="orders.cancel_order">
            <source>orders.cancel_order</source>
            <translation>주문 취소</translation>
        </message>
        <message id="orders.no_orders">
            <source>orders.no_orders</source>
            <translation>주문이 없습니다</translation>
        </message>
        <message id="orders.order_detail">
            <source>orders.order_detail</source>
            <translation>주문 상세</translation>
        </message>
        <message id="orders.order_no">
            <source>orders.order_no</source>
            <translation>주문 번호</translation>
        </message>
        <message id="orders.pay_order">
            <source>orders.pay_order</source>
            <translation>결제하기</translation>
        </message>
        <message id="orders.status_cancelled">
            <source>orders.status_cancelled</source>
            <translation>취소됨</translation>
        </message>
        <message id="orders.status_credited">
            <source>orders.status_credited</source>
            <translation>차감 완료</translation>
        </message>
        <message id="orders.status_paid">
            <source>orders.status_paid</source>
            <translation>결제 완료</translation>
        </message>
        <message id="orders.status_pending">
            <source>orders.status_pending</source>
            <translation>결제 대기</translation>
        </message>
        <message id="orders.title">
            <source>orders.title</source>
            <translation>내 주문</translation>
        </message>
        <message id="purchase.actual_amount">
            <source>purchase.actual_amount</source>
            <translation>실제 결제 금액</translation>
        </message>
        <message id="purchase.balance_deduct">
            <source>purchase.balance_deduct</source>
            <translation>잔액 차감</translation>
        </message>
        <message id="purchase.billing_period">
            <source>purchase.billing_period</source>
            <translation>결제 주기</translation>
        </message>
        <message id="purchase.confirm_pay_title">
            <source>purchase.confirm_pay_title</source>
            <translation>결제 확인</translation>
        </message>
        <message id="purchase.cost_detail">
            <source>purchase.cost_detail</source>
            <translation>비용 내역</translation>
        </message>
        <message id="purchase.coupon">
            <source>purchase.coupon</source>
            <translation>쿠폰</translation>
        </message>
        <message id="purchase.coupon_cleared">
            <source>purchase.coupon_cleared</source>
            <translation>이 주기에는 쿠폰을 사용할 수 없어 제거했습니다</translation>
        </message>
        <message id="purchase.coupon_hint">
            <source>purchase.coupon_hint</source>
            <translation>쿠폰 코드 입력</translation>
        </message>
        <message id="purchase.coupon_invalid">
            <source>purchase.coupon_invalid</source>
            <translation>유효하지 않은 쿠폰입니다</translation>
        </message>
        <message id="purchase.coupon_not_applicable">
            <source>purchase.coupon_not_applicable</source>
            <translation>이 쿠폰은 선택한 주기에 사용할 수 없습니다</translation>
        </message>
        <message id="purchase.deposit">
            <source>purchase.deposit</source>
            <translation>충전</translation>
        </message>
        <message id="purchase.discount">
            <source>purchase.discount</source>
            <translation>할인</translation>
        </message>
        <message id="purchase.fee">
            <source>purchase.fee</source>
            <translation>수수료</translation>
        </message>
        <message id="purchase.fee_amount">
            <source>purchase.fee_amount</source>
            <translation>수수료 %1</translation>
        </message>
        <message id="purchase.fetch_failed">
            <source>purchase.fetch_failed</source>
            <translation>요금제를 불러오지 못했습니다</translation>
        </message>
        <message id="purchase.free">
            <source>purchase.free</source>
            <translation>무료</translation>
        </message>
        <message id="purchase.from_price">
            <source>purchase.from_price</source>
            <translation>%1부터</translation>
        </message>
        <message id="purchase.half_yearly">
            <source>purchase.half_yearly</source>
            <translation>반기</translation>
        </message>
        <message id="purchase.includes_fee">
            <source>purchase.includes_fee</source>
            <translation>수수료 %1 포함</translation>
        </message>
        <message id="purchase.method_not_supported">
            <source>purchase.method_not_supported</source>
            <translation>이 결제 수단은 여기서 열 수 없습니다. 다른 수단을 선택하세요</translation>
        </message>
        <message id="purchase.monthly">
            <source>purchase.monthly</source>
            <translation>월간</translation>
        </message>
        <message id="purchase.no_payment_method">
            <source>purchase.no_payment_method</source>
            <translation>사용 가능한 결제 수단이 없습니다</translation>
        </message>
        <message id="purchase.no_plans">
            <source>purchase.no_plans</source>
            <translation>구매 가능한 요금제가 없습니다</translation>
        </message>
        <message id="purchase.one_time">
            <source>purchase.one_time</source>
            <translation>일회성</translation>
        </message>
        <message id="purchase.order_amount">
            <source>purchase.order_amount</source>
            <translation>주문 금액</translation>
        </message>
        <message id="purchase.order_failed">
            <source>purchase.order_failed</source>
            <translation>주문을 만들지 못했습니다</translation>
        </message>
        <message id="purchase.order_info">
            <source>purchase.order_info</source>
            <translation>주문 정보</translation>
        </message>
        <message id="purchase.pay_failed">
            <source>purchase.pay_failed</source>
            <translation>결제에 실패했습니다</translation>
        </message>
        <message id="purchase.pay_now">
            <source>purchase.pay_now</source>
            <translation>%1 결제하기</translation>
        </message>
        <message id="purchase.pay_success">
            <source>purchase.pay_success</source>
            <translation>결제가 완료되었습니다</translation>
        </message>
        <message id="purchase.payment_method">
            <source>purchase.payment_method</source>
            <translation>결제 수단</translation>
        </message>
        <message id="purchase.plan_amount">
            <source>purchase.plan_amount</source>
            <translation>요금제 금액</translation>
        </message>
        <message id="purchase.plan_balance_deduct">
            <source>purchase.plan_balance_deduct</source>
            <translation>기존 요금제 차감</translation>
        </message>
        <message id="purchase.plan_info">
            <source>purchase.plan_info</source>
            <translation>요금제 정보</translation>
        </message>
        <message id="purchase.pull_retry">
            <source>purchase.pull_retry</source>
            <translation>아래로 당겨 다시 시도</translation>
        </message>
        <message id="purchase.quarterly">
            <source>purchase.quarterly</source>
            <translation>분기</translation>
        </message>
        <message id="purchase.recurring">
            <source>purchase.recurring</source>
            <translation>정기 요금제</translation>
        </message>
        <message id="purchase.refund_amount">
            <source>purchase.refund_amount</source>
            <translation>환불 금액</translation>
        </message>
        <message id="purchase.refund_to_balance">
            <source>purchase.refund_to_balance</source>
            <translation>잔액으로 환불</translation>
        </message>
        <message id="purchase.reset_traffic">
            <source>purchase.reset_traffic</source>
            <translation>트래픽 초기화</translation>
        </message>
        <message id="purchase.submit_order">
            <source>purchase.submit_order</source>
            <translation>주문하기</translation>
        </message>
        <message id="purchase.subtitle">
            <source>purchase.subtitle</source>
            <translation>나에게 맞는 요금제를 선택하세요</translation>
        </message>
        <message id="purchase.three_years">
            <source>purchase.three_years</source>
            <translation>3년</translation>
        </message>
        <message id="purchase.title">
            <source>purchase.title</source>
            <translation>요금제 구매</translation>
        </message>
        <message id="purchase.total">
            <source>purchase.total</source>
            <translation>합계</translation>
        </message>
        <message id="purchase.traffic_pack">
            <source>purchase.traffic_pack</source>
            <translation>데이터 팩</translation>
        </message>
        <message id="purchase.two_years">
            <source>purchase.two_years</source>
            <translation>2년</translation>
        </message>
        <message id="purchase.verify">
            <source>purchase.verify</source>
            <translation>확인</translation>
        </message>
        <message id="purchase.yearly">
            <source>purchase.yearly</source>
            <translation>연간</translation>
        </message>
        <message id="redeem.code_hint">
            <source>redeem.code_hint</source>
            <translation>기프트 카드 코드</translation>
        </message>
        <message id="redeem.error_already_used">
            <source>redeem.error_already_used</source>
            <translation>이미 사용한 기프트 카드입니다</translation>
        </message>
        <message id="redeem.error_empty">
            <source>redeem.error_empty</source>
            <translation>코드를 입력하세요</translation>
        </message>
        <message id="redeem.error_expired">
            <source>redeem.error_expired</source>
            <translation>만료된 기프트 카드입니다</translation>
        </message>
        <message id="redeem.error_failed">
            <source>redeem.error_failed</source>
            <translation>교환에 실패했습니다. 잠시 후 다시 시도하세요</translation>
        </message>
        <message id="redeem.error_limit_reached">
            <source>redeem.error_limit_reached</source>
            <translation>사용 한도에 도달한 기프트 카드입니다</translation>
        </message>
        <message id="redeem.error_not_exist">
            <source>redeem.error_not_exist</source>
            <translation>존재하지 않는 기프트 카드입니다</translation>
        </message>
        <message id="redeem.error_not_valid">
            <source>redeem.error_not_valid</source>
            <translation>아직 사용할 수 없는 기프트 카드입니다</translation>
        </message>
        <message id="redeem.reward_balance">
            <source>redeem.reward_balance</source>
            <translation>잔액 ¥%1</translation>
        </message>
        <message id="redeem.reward_device_limit">
            <source>redeem.reward_device_limit</source>
            <translation>기기 %1대</translation>
        </message>
        <message id="redeem.reward_expire_days">
            <source>redeem.reward_expire_days</source>
            <translation>요금제 %1일</translation>
        </message>
        <message id="redeem.reward_reset">
            <source>redeem.reward_reset</source>
            <translation>트래픽 초기화</translation>
        </message>
        <message id="redeem.reward_sep">
            <source>redeem.reward_sep</source>
            <translation>, </translation>
        </message>
        <message id="redeem.reward_traffic">
            <source>redeem.reward_traffic</source>
            <translation>트래픽 %1</translation>
        </message>
        <message id="redeem.submit">
            <source>redeem.submit</source>
            <translation>교환하기</translation>
        </message>
        <message id="redeem.submitting">
            <source>redeem.submitting</source>
            <translation>교환 중…</translation>
        </message>
        <message id="redeem.subtitle">
            <source>redeem.subtitle</source>
            <translation>기프트 카드 코드를 입력해 보상을 받으세요</translation>
        </message>
        <message id="redeem.success_aggregate">
            <source>redeem.success_aggregate</source>
            <translation>교환 완료: %1</translation>
        </message>
        <message id="redeem.success_balance">
            <source>redeem.success_balance</source>
            <translation>교환 완료: 잔액에 ¥%1 추가</translation>
        </message>
        <message id="redeem.success_duration">
            <source>redeem.success_duration</source>
            <translation>교환 완료: 요금제가 %1일 연장됨</translation>
        </message>
        <message id="redeem.success_other">
            <source>redeem.success_other</source>
            <translation>교환 완료 %1</translation>
        </message>
        <message id="redeem.success_plan">
            <source>redeem.success_plan</source>
            <translation>교환 완료: %1일 요금제 획득</translation>
        </message>
        <message id="redeem.success_plan_unlimited">
            <source>redeem.success_plan_unlimited</source>
            <translation>교환 완료: 기한 없는 요금제 획득</translation>
        </message>
        <message id="redeem.success_reset">
            <source>redeem.success_reset</source>
            <translation>교환 완료: 트래픽이 초기화됨</translation>
        </message>
        <message id="redeem.success_traffic">
            <source>redeem.success_traffic</source>
            <translation>교환 완료: 트래픽 %1 추가</translation>
        </message>
        <message id="redeem.title">
            <source>redeem.title</source>
            <translation>기프트 카드 교환</translation>
        </message>
        <message id="settings.account_info">
            <source>settings.account_info</source>
            <translation>계정 정보</translation>
        </message>
        <message id="settings.advanced">
            <source>settings.advanced</source>
            <translation>고급 설정</translation>
        </message>
        <message id="settings.allow_lan_connection">
            <source>settings.allow_lan_connection</source>
            <translation>LAN 연결 허용</translation>
        </message>
        <message id="settings.allow_lan_desc">
            <source>settings.allow_lan_desc</source>
            <translation>같은 네트워크의 다른 기기가 이 프록시를 사용할 수 있습니다</translation>
        </message>
        <message id="settings.appearance">
            <source>settings.appearance</source>
            <translation>화면</translation>
        </message>
        <message id="settings.auto_renewal">
            <source>settings.auto_renewal</source>
            <translation>자동 갱신</translation>
        </message>
        <message id="settings.balance">
            <source>settings.balance</source>
            <translation>잔액</translation>
        </message>
        <message id="settings.change_failed">
            <source>settings.change_failed</source>
            <translation>변경하지 못했습니다</translation>
        </message>
        <message id="settings.change_password">
            <source>settings.change_password</source>
            <translation>비밀번호 변경</translation>
        </message>
        <message id="settings.check_update">
            <source>settings.check_update</source>
            <translation>업데이트 확인</translation>
        </message>
        <message id="settings.clear_log">
            <source>settings.clear_log</source>
            <translation>로그 지우기</translation>
        </message>
        <message id="settings.confirm_change">
            <source>settings.confirm_change</source>
            <translation>변경</translation>
        </message>
        <message id="settings.confirm_logout">
            <source>settings.confirm_logout</source>
            <translation>로그아웃</translation>
        </message>
        <message id="settings.confirm_new_password">
            <source>settings.confirm_new_password</source>
            <translation>새 비밀번호 확인</translation>
        </message>
        <message id="settings.copied_addr">
            <source>settings.copied_addr</source>
            <translation>%1 복사됨</translation>
        </message>
        <message id="settings.copy_all">
            <source>settings.copy_all</source>
            <translation>모두 복사</translation>
        </message>
        <message id="settings.dark">
            <source>settings.dark</source>
            <translation>다크</translation>
        </message>
        <message id="settings.debug_log">
            <source>settings.debug_log</source>
            <translation>디버그 로그</translation>
        </message>
        <message id="settings.debug_log_unlocked">
            <source>settings.debug_log_unlocked</source>
            <translation>디버그 로그가 열렸습니다</translation>
        </message>
        <message id="settings.fill_password">
            <source>settings.fill_password</source>
            <translation>현재 비밀번호와 새 비밀번호를 입력하세요</translation>
        </message>
        <message id="settings.follow_system">
            <source>settings.follow_system</source>
            <translation>시스템</translation>
        </message>
        <message id="settings.global_mode">
            <source>settings.global_mode</source>
            <translation>전역</translation>
        </message>
        <message id="settings.invite">
            <source>settings.invite</source>
            <translation>친구 초대</translation>
        </message>
        <message id="settings.lan_disabled">
            <source>settings.lan_disabled</source>
            <translation>LAN 연결을 껐습니다</translation>
        </message>
        <message id="settings.lan_enabled">
            <source>settings.lan_enabled</source>
            <translation>LAN 연결을 허용했습니다</translation>
        </message>
        <message id="settings.language">
            <source>settings.language</source>
            <translation>언어</translation>
        </message>
        <message id="settings.launch_at_login">
            <source>settings.launch_at_login</source>
            <translation>로그인 시 실행 및 다시 연결</translation>
        </message>
        <message id="settings.launch_at_login_desc">
            <source>settings.launch_at_login_desc</source>
            <translation>로그인하면 자동으로 시작하고 마지막 시스템 프록시, 향상 모드, 노드를 복원합니다</translation>
        </message>
        <message id="settings.launch_at_login_failed">
            <source>settings.launch_at_login_failed</source>
            <translation>로그인 항목을 변경할 수 없습니다: %1</translation>
        </message>
        <message id="settings.light">
            <source>settings.light</source>
            <translation>라이트</translation>
        </message>
        <message id="settings.logout_desc">
            <source>settings.logout_desc</source>
            <translation>로그아웃하면 프록시가 꺼지고 연결이 끊깁니다. 다시 로그인해야 사용할 수 있습니다.</translation>
        </message>
        <message id="settings.mixed_port">
            <source>settings.mixed_port</source>
            <translation>혼합 프록시</translation>
        </message>
        <message id="settings.mixed_port_desc">
            <source>settings.mixed_port_desc</source>
            <translation>HTTP와 SOCKS5 공용 로컬 주소</translation>
        </message>
        <message id="settings.more_info">
            <source>settings.more_info</source>
            <translation>더 보기</translation>
        </message>
        <message id="settings.my_orders">
            <source>settings.my_orders</source>
            <translation>내 주문</translation>
        </message>
        <message id="settings.my_tickets">
            <source>settings.my_tickets</source>
            <translation>내 티켓</translation>
        </message>
        <message id="settings.new_password">
            <source>settings.new_password</source>
            <translation>새 비밀번호</translation>
        </message>
        <message id="settings.not_running">
            <source>settings.not_running</source>
            <translation>실행 중 아님</translation>
        </message>
        <message id="settings.official_website">
            <source>settings.official_website</source>
            <translation>공식 웹사이트</translation>
        </message>
        <message id="settings.old_password">
            <source>settings.old_password</source>
            <translation>현재 비밀번호</translation>
        </message>
        <message id="settings.open_failed">
            <source>settings.open_failed</source>
            <translation>웹사이트를 열 수 없습니다</translation>
        </message>
        <message id="settings.password_changed">
            <source>settings.password_changed</source>
            <translation>비밀번호가 변경되었습니다</translation>
        </message>
        <message id="settings.password_mismatch">
            <source>settings.password_mismatch</source>
            <translation>새 비밀번호가 일치하지 않습니다</translation>
        </message>
        <message id="settings.password_too_short">
            <source>settings.password_too_short</source>
            <translation>새 비밀번호는 8자 이상이어야 합니다</translation>
        </message>
        <message id="settings.plan_reminders">
            <source>settings.plan_reminders</source>
            <translation>트래픽 및 만료 알림</translation>
        </message>
        <message id="settings.proxy_port">
            <source>settings.proxy_port</source>
            <translation>프록시 포트</translation>
        </message>
        <message id="settings.proxy_preference">
            <source>settings.proxy_preference</source>
            <translation>프록시</translation>
        </message>
        <message id="settings.pull_reload_account">
            <source>settings.pull_reload_account</source>
            <translation>계정 정보를 불러오지 못했습니다. 아래로 당겨 다시 시도하세요</translation>
        </message>
        <message id="settings.routing_rules">
            <source>settings.routing_rules</source>
            <translation>라우팅</translation>
        </message>
        <message id="settings.rule_mode">
            <source>settings.rule_mode</source>
            <translation>규칙</translation>
        </message>
        <message id="settings.submitting">
            <source>settings.submitting</source>
            <translation>제출 중…</translation>
        </message>
        <message id="settings.subscription_copied">
            <source>settings.subscription_copied</source>
            <translation>구독 링크를 복사했습니다</translation>
        </message>
        <message id="settings.subscription_copy">
            <source>settings.subscription_copy</source>
            <translation>링크 복사</translation>
        </message>
        <message id="settings.subscription_hide">
            <source>settings.subscription_hide</source>
            <translation>숨기기</translation>
        </message>
        <message id="settings.subscription_qr">
            <source>settings.subscription_qr</source>
            <translation>휴대폰에서 가져오기</translation>
        </message>
        <message id="settings.subscription_qr_a11y">
            <source>settings.subscription_qr_a11y</source>
            <translation>구독 링크 QR 코드</translation>
        </message>
        <message id="settings.subscription_reveal">
            <source>settings.subscription_reveal</source>
            <translation>눌러서 구독 QR 코드 표시</translation>
        </message>
        <message id="settings.subscription_warning">
            <source>settings.subscription_warning</source>
            <translation>구독 링크는 비밀번호와 같습니다. 다른 사람과 공유하지 마세요.</translation>
        </message>
        <message id="settings.subtitle">
            <source>settings.subtitle</source>
            <translation>계정, 화면 및 프록시 설정</translation>
        </message>
        <message id="settings.support">
            <source>settings.support</source>
            <translation>실시간 상담</translation>
        </message>
        <message id="settings.theme_mode">
            <source>settings.theme_mode</source>
            <translation>테마</translation>
        </message>
        <message id="settings.title">
            <source>settings.title</source>
            <translation>설정</translation>
        </message>
        <message id="settings.traffic_log">
            <source>settings.traffic_log</source>
            <translation>트래픽 기록</translation>
        </message>
        <message id="settings.webview_load_failed">
            <source>settings.webview_load_failed</source>
            <translation>채팅을 불러오지 못했습니다</translation>
        </message>
        <message id="singbox.auth_cancelled">
            <source>singbox.auth_cancelled</source>
            <translation>권한 부여를 취소했습니다. 향상 모드를 시작하려면 관리자 권한이 필요합니다.</translation>
        </message>
        <message id="singbox.binary_missing">
            <source>singbox.binary_missing</source>
            <translation>sing-box 시작 실패: 코어 프로그램을 찾을 수 없습니다. 클라이언트를 다시 설치하세요.</translation>
        </message>
        <message id="singbox.binary_not_found">
            <source>singbox.binary_not_found</source>
            <translation>코어 프로그램을 찾을 수 없습니다 (시도: %1)</translation>
        </message>
        <message id="singbox.config_write_failed">
            <source>singbox.config_write_failed</source>
            <translation>코어 설정 파일 %1 을(를) 쓸 수 없습니다</translation>
        </message>
        <message id="singbox.core_exit_code">
            <source>singbox.core_exit_code</source>
            <translation>종료 코드 %1</translation>
        </message>
        <message id="singbox.core_exit_signal">
            <source>singbox.core_exit_signal</source>
            <translation>시그널 %1</translation>
        </message>
        <message id="singbox.core_not_answering">
            <source>singbox.core_not_answering</source>
            <translation>코어가 응답하지 않음</translation>
        </message>
        <message id="singbox.core_not_running">
            <source>singbox.core_not_running</source>
            <translation>절전 해제 또는 네트워크 변경 후 코어가 실행되지 않음</translation>
        </message>
        <message id="singbox.data_folder_failed">
            <source>singbox.data_folder_failed</source>
            <translation>데이터 폴더 %1을(를) 사용할 수 없습니다: %2</translation>
        </message>
        <message id="singbox.elevation_unavailable">
            <source>singbox.elevation_unavailable</source>
            <translation>향상 모드에는 관리자 권한이 필요하지만 시스템이 권한을 요청하지 못했습니다. 시스템의 인증 구성 요소(Linux에서는 polkit의 pkexec)를 설치하거나 활성화한 뒤 다시 시도하거나, 우선 시스템 프록시를 사용하세요.</translation>
        </message>
        <message id="singbox.install_permission_failed">
            <source>singbox.install_permission_failed</source>
            <translation>코어 프로그램을 설치할 수 없습니다. 파일 권한을 확인하세요.</translation>
        </message>
        <message id="singbox.parse_failed">
            <source>singbox.parse_failed</source>
            <translation>구독 데이터를 해석하지 못했습니다</translation>
        </message>
        <message id="singbox.process_exited_early">
            <source>singbox.process_exited_early</source>
            <translation>코어 프로세스가 시작 직후 종료되었습니다</translation>
        </message>
        <message id="singbox.start_failed">
            <source>singbox.start_failed</source>
            <translation>sing-box 시작에 실패했습니다. 잠시 후 다시 시도하세요.</translation>
        </message>
        <message id="singbox.start_failed_detail">
            <source>singbox.start_failed_detail</source>
            <translation>sing-box 시작 실패: %1</translation>
        </message>
        <message id="singbox.system_proxy_failed">
            <source>singbox.system_proxy_failed</source>
            <translation>시스템 프록시를 변경할 수 없습니다</translation>
        </message>
        <message id="singbox.unknown_error">
            <source>singbox.unknown_error</source>
            <translation>알 수 없는 오류</translation>
        </message>
        <message id="tab.home">
            <source>tab.home</source>
            <translation>홈</translation>
        </message>
        <message id="tab.purchase">
            <source>tab.purchase</source>
            <translation>구매</translation>
        </message>
        <message id="tab.settings">
            <source>tab.settings</source>
            <translation>설정</translation>
        </message>
        <message id="ticket.attach_diagnostics">
            <source>ticket.attach_diagnostics</source>
            <translation>진단 정보 첨부</translation>
        </message>
        <message id="ticket.close_failed">
            <source>ticket.close_failed</source>
            <translation>티켓 종료 실패</translation>
        </message>
        <message id="ticket.content">
            <source>ticket.content</source>
            <translation>문의 내용을 입력하세요</translation>
        </message>
        <message id="ticket.create">
            <source>ticket.create</source>
            <translation>새 티켓</translation>
        </message>
        <message id="ticket.diagnostics_hint">
            <source>ticket.diagnostics_hint</source>
            <translation>아래 내용이 첫 메시지에 추가됩니다. 토큰, 비밀번호, 이메일, IP 주소는 제거됩니다.</translation>
        </message>
        <message id="ticket.no_tickets">
            <source>ticket.no_tickets</source>
            <translation>티켓이 없습니다</translation>
        </message>
        <message id="ticket.reply">
            <source>ticket.reply</source>
            <translation>답장 입력</translation>
        </message>
        <message id="ticket.send">
            <source>ticket.send</source>
            <translation>보내기</translation>
        </message>
        <message id="ticket.send_failed">
            <source>ticket.send_failed</source>
            <translation>전송 실패</translation>
        </message>
        <message id="ticket.status_closed">
            <source>ticket.status_closed</source>
            <translation>종료됨</translation>
        </message>
        <message id="ticket.status_open">
            <source>ticket.status_open</source>
            <translation>답변 대기</translation>
        </message>
        <message id="ticket.status_replied">
            <source>ticket.status_replied</source>
            <translation>답변됨</translation>
        </message>
        <message id="ticket.subject">
            <source>ticket.subject</source>
            <translation>제목</translation>
        </message>
        <message id="ticket.submit">
            <source>ticket.submit</source>
            <translation>티켓이 제출되었습니다</translation>
        </message>
        <message id="ticket.title">
            <source>ticket.title</source>
            <translation>내 티켓</translation>
        </message>
        <message id="traffic.download">
            <source>traffic.download</source>
            <translation>다운로드</translation>
        </message>
        <message id="traffic.expired">
            <source>traffic.expired</source>
            <translation>만료됨</translation>
        </message>
        <message id="traffic.expiry">
            <source>traffic.expiry</source>
            <translation>만료일</translation>
        </message>
        <message id="traffic.no_records">
            <source>traffic.no_records</source>
            <translation>트래픽 기록이 없습니다</translation>
        </message>
        <message id="traffic.remaining">
            <source>traffic.remaining</source>
            <translation>데이터</translation>
        </message>
        <message id="traffic.reset_in_days">
            <source>traffic.reset_in_days</source>
            <translation>%1일 후 초기화</translation>
        </message>
        <message id="traffic.upload">
            <source>traffic.upload</source>
            <translation>업로드</translation>
        </message>
        <message id="tray.enhanced_mode">
            <source>tray.enhanced_mode</source>
            <translation>향상 모드</translation>
        </message>
        <message id="tray.node_submenu">
            <source>tray.node_submenu</source>
            <translation>노드 전환</translation>
        </message>
        <message id="tray.quit">
            <source>tray.quit</source>
            <translation>종료</translation>
        </message>
        <message id="tray.show_window">
            <source>tray.show_window</source>
            <translation>창 열기</translation>
        </message>
        <message id="tray.system_proxy">
            <source>tray.system_proxy</source>
            <translation>시스템 프록시</translation>
        </message>
        <message id="update.already_latest">
            <source>update.already_latest</source>
            <translation>최신 버전입니다</translation>
        </message>
        <message id="update.already_latest_v">
            <source>update.already_latest_v</source>
            <translation>최신 버전입니다 (%1)</translation>
        </message>
        <message id="update.check_failed">
            <source>update.check_failed</source>
            <translation>업데이트를 확인하지 못했습니다</translation>
        </message>
        <message id="update.check_retry">
            <source>update.check_retry</source>
            <translation>업데이트를 확인하지 못했습니다. 잠시 후 다시 시도하세요</translation>
        </message>
        <message id="update.current_version">
            <source>update.current_version</source>
            <translation>현재 버전 %1, 최신 버전 %2</translation>
        </message>
        <message id="update.go_update">
            <source>update.go_update</source>
            <translation>지금 업데이트</translation>
        </message>
        <message id="update.later">
            <source>update.later</source>
            <translation>나중에</translation>
        </message>
        <message id="update.new_version">
            <source>update.new_version</source>
            <translation>새 버전이 있습니다</translation>
        </message>
        <message id="update.no_subscribe_info">
            <source>update.no_subscribe_info</source>
            <translation>구독 정보가 없어 업데이트를 확인할 수 없습니다</translation>
        </message>
    </context>
</TS>
