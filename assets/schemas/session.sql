-- The template of the session database: everything that one learner does on this device.
--
-- Entry ids, levels and stages are INTEGER, as in a deck's word_data: a join between an integer
-- and a text column could not use an index. Times are UTC texts as datetime() gives them.
-- A sync flag is '1' once the server has the row and '0' while it waits.
-- Writers use INSERT OR REPLACE and rely on the UNIQUE keys.

CREATE TABLE user_data (
    no INTEGER PRIMARY KEY AUTOINCREMENT,
    field TEXT,
    data TEXT
);

CREATE TABLE user_setting (
    st_type TEXT UNIQUE,
    st_data TEXT
);
INSERT INTO user_setting VALUES ('levelup', '20'), ('sysnonym', '3'), ('repeat', '2');

CREATE TABLE user_deck (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    deck_id TEXT,
    deck_name TEXT,
    deck_url TEXT,
    deck_load_flag TEXT,
    deck_load_position INTEGER,
    deck_total_load INTEGER,
    deck_first_lv INTEGER,
    deck_last_lv INTEGER,
    deck_db TEXT,
    deck_folder TEXT,
    deck_show_image INTEGER,
    deck_convert INTEGER,
    deck_type TEXT,
    deck_size INTEGER
);

CREATE TABLE user_read_flag (
    uls_id INTEGER PRIMARY KEY AUTOINCREMENT,
    uls_wid INTEGER,
    uls_word TEXT,
    uls_lastmod TEXT,
    uls_deck_id TEXT,
    uls_syn TEXT,
    uls_level INTEGER,
    uls_stage INTEGER,
    uls_group TEXT,
    UNIQUE (uls_deck_id, uls_wid)
);
CREATE INDEX read_flag_by_word ON user_read_flag (uls_word, uls_deck_id);
CREATE INDEX read_flag_by_deck ON user_read_flag (uls_deck_id, uls_word);
CREATE INDEX read_flag_by_time ON user_read_flag (uls_deck_id, uls_lastmod);
CREATE INDEX read_flag_by_day ON user_read_flag (date(uls_lastmod) DESC);

CREATE TABLE user_fav (
    fav_word_id INTEGER,
    fav_word_deck TEXT
);
CREATE INDEX fav_by_deck ON user_fav (fav_word_deck, fav_word_id);

CREATE TABLE user_def (
    usd_id INTEGER PRIMARY KEY AUTOINCREMENT,
    usd_wid INTEGER,
    usd_word TEXT,
    usd_deck TEXT,
    usd_def TEXT,
    usd_last_mod TEXT,
    usd_syn TEXT,
    UNIQUE (usd_wid, usd_deck)
);

CREATE TABLE user_learn_list (
    lst_id INTEGER PRIMARY KEY AUTOINCREMENT,
    lst_wid INTEGER,
    lst_word TEXT,
    lst_deck TEXT,
    lst_level INTEGER,
    lst_stage INTEGER,
    lst_last_mod TEXT,
    lst_syn TEXT,
    UNIQUE (lst_deck, lst_level, lst_stage, lst_wid)
);

CREATE TABLE user_question_list (
    qst_id INTEGER PRIMARY KEY AUTOINCREMENT,
    qst_wid INTEGER,
    qst_word TEXT,
    qst_deck TEXT,
    qst_level INTEGER,
    qst_stage INTEGER,
    qst_last_mod TEXT,
    qst_syn TEXT,
    qst_next_water TEXT,
    qst_water_round INTEGER,
    qst_wrong INTEGER DEFAULT 0,
    qst_correct INTEGER DEFAULT 0,
    UNIQUE (qst_deck, qst_level, qst_stage, qst_wid)
);

CREATE TABLE user_score (
    us_id INTEGER PRIMARY KEY AUTOINCREMENT,
    us_word TEXT,
    us_deck TEXT,
    us_level INTEGER,
    us_datetime TEXT,
    us_syn TEXT,
    us_score INTEGER,
    us_type TEXT
);

CREATE TABLE user_score_sum (
    uss_id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,
    uss_score INTEGER,
    uss_datetime DATE,
    uss_deck INTEGER,
    uss_syn INTEGER DEFAULT 0
);
