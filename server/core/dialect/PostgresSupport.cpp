// Objects that translated statements rely on in PostgreSQL: collations, the data-warehouse
// schema and the functions of the original's dialect that a plain rewrite cannot express.
#include "server/core/dialect/SqlDialect.h"

namespace vx::sql {

// Returns one SQL script that creates the schema, the collations and the helper functions, each
// with If Not Exists or Or Replace, so running it again succeeds. The order matters: the functions
// for Like and case mapping name vx_icu, so the collations must come before them. An existing
// collation keeps its old definition even if the text here changes, whereas a function body is
// replaced. The functions with an argument list are strict, so a null argument gives null.
// Semicolons also occur inside the script's own comments, so the text cannot be cut into
// statements at each one.
QString postgresSupportSql()
{
    // The clock is cut to the second before its cast because timestamp(0) rounds: 10:00:00.7 would
    // otherwise become 10:00:01. vx_like lowers the escape character because the pattern is
    // lowered too; an upper-case escape letter would no longer be found in it. vx_datediff moves
    // both dates back to their Sunday, so Saturday to the next day is 7 / 7 = 1 week, and 10:59 to
    // 11:01 is 1 hour. In vx_datepart, a year starting on Saturday has January 2nd at (2 - 1 + 6)
    // / 7 + 1 = week 2. A part name that no branch lists gives null.
    return QStringLiteral(R"SQL(
CREATE SCHEMA IF NOT EXISTS vandrelux_dw;

-- Case-insensitive, accent-sensitive comparison as the original database's collation;
-- vx_ci_ai also ignores accents; vx_icu is the deterministic twin used where PostgreSQL
-- refuses a nondeterministic collation (LIKE, case mapping).
CREATE COLLATION IF NOT EXISTS vx_ci (provider = icu, locale = 'und-u-ks-level2', deterministic = false);
CREATE COLLATION IF NOT EXISTS vx_ci_ai (provider = icu, locale = 'und-u-ks-level1', deterministic = false);
CREATE COLLATION IF NOT EXISTS vx_icu (provider = icu, locale = 'und');

-- The server's clock: the session setting vx.now when a test fixes it, else local time.
CREATE OR REPLACE FUNCTION vx_getdate() RETURNS timestamp(0) LANGUAGE sql STABLE AS $$
  SELECT CAST(COALESCE(CAST(NULLIF(current_setting('vx.now', true), '') AS timestamp),
                       date_trunc('second', localtimestamp)) AS timestamp(0))
$$;

-- LIKE ignoring case over all of Unicode, accents significant, no escape character.
CREATE OR REPLACE FUNCTION vx_like(value text, pattern text) RETURNS boolean
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
  SELECT lower(value COLLATE vx_icu) LIKE lower(pattern COLLATE vx_icu) ESCAPE ''
$$;
CREATE OR REPLACE FUNCTION vx_like(value text, pattern text, escape_char text) RETURNS boolean
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
  SELECT lower(value COLLATE vx_icu) LIKE lower(pattern COLLATE vx_icu) ESCAPE lower(escape_char COLLATE vx_icu)
$$;

CREATE OR REPLACE FUNCTION vx_upper(value text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT upper(value COLLATE vx_icu) $$;
CREATE OR REPLACE FUNCTION vx_lower(value text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT lower(value COLLATE vx_icu) $$;

-- DateDiff counts the boundaries of the part crossed between a and b.
CREATE OR REPLACE FUNCTION vx_datediff(part text, a timestamp, b timestamp) RETURNS integer
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
  SELECT CAST(CASE part
    WHEN 'year' THEN extract(year from b) - extract(year from a)
    WHEN 'quarter' THEN (extract(year from b) * 4 + extract(quarter from b)) - (extract(year from a) * 4 + extract(quarter from a))
    WHEN 'month' THEN (extract(year from b) * 12 + extract(month from b)) - (extract(year from a) * 12 + extract(month from a))
    WHEN 'day' THEN CAST(b AS date) - CAST(a AS date)
    WHEN 'dayofyear' THEN CAST(b AS date) - CAST(a AS date)
    WHEN 'weekday' THEN CAST(b AS date) - CAST(a AS date)
    WHEN 'week' THEN ((CAST(b AS date) - CAST(extract(dow from b) AS integer)) - (CAST(a AS date) - CAST(extract(dow from a) AS integer))) / 7
    WHEN 'hour' THEN extract(epoch from date_trunc('hour', b) - date_trunc('hour', a)) / 3600
    WHEN 'minute' THEN extract(epoch from date_trunc('minute', b) - date_trunc('minute', a)) / 60
    WHEN 'second' THEN extract(epoch from date_trunc('second', b) - date_trunc('second', a))
  END AS integer)
$$;

-- DateAdd takes the whole part of n; months clamp to the month's last day.
CREATE OR REPLACE FUNCTION vx_dateadd(part text, n numeric, d timestamp) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
  SELECT CAST(d + CASE part
    WHEN 'year' THEN make_interval(years => CAST(trunc(n) AS integer))
    WHEN 'quarter' THEN make_interval(months => 3 * CAST(trunc(n) AS integer))
    WHEN 'month' THEN make_interval(months => CAST(trunc(n) AS integer))
    WHEN 'week' THEN make_interval(days => 7 * CAST(trunc(n) AS integer))
    WHEN 'day' THEN make_interval(days => CAST(trunc(n) AS integer))
    WHEN 'dayofyear' THEN make_interval(days => CAST(trunc(n) AS integer))
    WHEN 'weekday' THEN make_interval(days => CAST(trunc(n) AS integer))
    WHEN 'hour' THEN make_interval(hours => CAST(trunc(n) AS integer))
    WHEN 'minute' THEN make_interval(mins => CAST(trunc(n) AS integer))
    WHEN 'second' THEN make_interval(secs => trunc(n))
  END AS timestamp(0))
$$;

-- DatePart: weeks start on Sunday and week 1 holds January 1st; weekday 1 is Sunday.
CREATE OR REPLACE FUNCTION vx_datepart(part text, d timestamp) RETURNS integer
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
  SELECT CAST(CASE part
    WHEN 'year' THEN extract(year from d)
    WHEN 'quarter' THEN extract(quarter from d)
    WHEN 'month' THEN extract(month from d)
    WHEN 'dayofyear' THEN extract(doy from d)
    WHEN 'day' THEN extract(day from d)
    WHEN 'week' THEN trunc((extract(doy from d) - 1 + extract(dow from date_trunc('year', d))) / 7) + 1
    WHEN 'weekday' THEN extract(dow from d) + 1
    WHEN 'hour' THEN extract(hour from d)
    WHEN 'minute' THEN extract(minute from d)
    WHEN 'second' THEN trunc(extract(second from d))
  END AS integer)
$$;
)SQL");
}

} // namespace vx::sql
