#pragma once

// The client version the embedded pages see: in the user agent, the request
// header and the bridge's version answer.
constexpr char kClientVersion[] = "1.0.7.3";
