-- The core database, version 2_4. A change here needs a new file name and a CoreUpdateStep.

-- The signed-in account: at most one row. Its times are milliseconds since 1970.
CREATE TABLE ov_users (
    user_id INTEGER,
    username TEXT,
    user_display_name TEXT,
    user_email TEXT,
    user_allow_email BOOLEAN,
    user_tel TEXT,
    user_is_blocked BOOLEAN,
    user_registered INTEGER,
    user_last_visited INTEGER,
    user_activation BOOLEAN,
    user_params TEXT,
    user_thumbnail TEXT,
    user_comment TEXT,
    user_active BOOLEAN,
    user_deleted BOOLEAN,
    user_first_fee REAL,
    user_last_login INTEGER,
    user_usergroups_id TEXT
);

-- The account's tokens: at most one row. Expiries are seconds since 1970, or NULL for never.
CREATE TABLE ov_tokens (
    tkn_access_token TEXT,
    tkn_access_token_expired REAL,
    tkn_refresh_token TEXT,
    tkn_refresh_token_expired REAL
);

-- Learning content. An id may stand in several rows.
CREATE TABLE ov_courses (
    crs_id INTEGER,
    user_id INTEGER,
    crs_code TEXT,
    crs_title TEXT,
    expiry_date INTEGER, -- seconds since 1970
    sbj_code TEXT,
    ucm_time REAL,
    ucm_time_received REAL,
    crs_active_package INTEGER DEFAULT 0 NOT NULL
);

CREATE TABLE ov_lessons (
    lss_id INTEGER,
    crs_id INTEGER,
    lss_title TEXT,
    lss_description TEXT,
    lss_ordering INTEGER
);

CREATE TABLE ov_tunelets (
    tnl_id INTEGER,
    lss_id INTEGER,
    tnl_code TEXT,
    tnl_title TEXT,
    tnl_description TEXT,
    tnl_url TEXT,
    tnl_filetype TEXT,
    tnl_fallback_url TEXT,
    tnl_fallback_filetype TEXT,
    tnl_password TEXT,
    tnl_duration INTEGER,
    tnl_thumbnail TEXT,
    tnl_subtitles TEXT,
    tnl_picture_folder TEXT,
    tnl_picture_random BOOLEAN
);

CREATE TABLE ov_tests (
    tst_id INTEGER,
    tst_code TEXT,
    tst_title TEXT,
    tst_is_final INTEGER,
    tst_location INTEGER,
    tst_pass_mark REAL,
    tst_full_mark REAL,
    crs_id INTEGER,
    tst_time_limit REAL,
    tst_allow_reanswer BOOLEAN,
    tst_allow_skip BOOLEAN,
    status INTEGER DEFAULT 0 NOT NULL
);

-- Messages. Their ids are UNIQUE, not the primary key, so that rows keep the order of arrival.
CREATE TABLE ov_glimra_notification (
    gn_id INTEGER UNIQUE,
    crs_id INTEGER,
    gn_message TEXT,
    gn_created REAL, -- seconds since 1970
    gn_created_by TEXT,
    gn_readed BOOLEAN DEFAULT 0 NOT NULL
);

CREATE TABLE ov_glimra_result_comments (
    grc_id INTEGER UNIQUE,
    crs_id INTEGER,
    gc_id INTEGER,
    grc_comment TEXT,
    grc_created REAL,
    grc_created_by TEXT,
    grc_creator_thumbnail TEXT,
    grc_status INTEGER,
    user_id INTEGER
);

CREATE TABLE ov_push_notification_log (
    pnl_id INTEGER UNIQUE,
    pnl_message TEXT,
    pnl_custom_json TEXT,
    pnl_created REAL,
    pnl_created_by TEXT,
    pnl_creator_thumbnail TEXT,
    pnl_readed BOOLEAN DEFAULT 0 NOT NULL
);

CREATE TABLE ov_push_notification_users (
    user_id INTEGER,
    pnu_device_id TEXT,
    pnu_platform INTEGER,
    pnu_service_id TEXT,
    pns_id INTEGER
);

CREATE TABLE settings (
    key VARCHAR(250),
    value TEXT
);
