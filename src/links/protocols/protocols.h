#pragma once

// The six share-link protocols with their parsers and panel node converters.
#include "links/protocols/anytls.h"
#include "links/protocols/hysteria2.h"
#include "links/protocols/protocol_utils.h"
#include "links/protocols/shadowsocks.h"
#include "links/protocols/trojan.h"
#include "links/protocols/vless.h"
#include "links/protocols/vmess.h"
#include "links/protocols/xboard_helpers.h"
