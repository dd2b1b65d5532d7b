-- One DAViCal user with its principal, as DAViCal's administration pages create them: run by
-- psql with the variables user and password (kept in plain text, DAViCal's "**" form).
INSERT INTO usr (active, email_ok, updated, username, password, fullname, email)
    VALUES (TRUE, current_date, current_date, :'user', '**' || :'password', :'user',
            :'user' || '@example.org');
INSERT INTO principal (type_id, user_no, displayname, default_privileges)
    SELECT 1, user_no, fullname, privilege_to_bits(ARRAY['read-free-busy', 'schedule-deliver'])
    FROM usr WHERE username = :'user';
