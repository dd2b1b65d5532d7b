<?php
// The router of `php -S ... -t /usr/share/davical/htdocs` for DAViCal: the well-known addresses
// go to caldav.php, as DAViCal's Apache configuration rewrites them; everything else, such as
// /caldav.php/USER/, is served as php -S serves it.
$path = parse_url($_SERVER['REQUEST_URI'], PHP_URL_PATH);
if (!str_starts_with($path, '/.well-known/')) {
    return false;
}
$_SERVER['SCRIPT_NAME'] = '/caldav.php';
$_SERVER['SCRIPT_FILENAME'] = $_SERVER['DOCUMENT_ROOT'] . '/caldav.php';
$_SERVER['PATH_INFO'] = $path;
chdir($_SERVER['DOCUMENT_ROOT']);
require $_SERVER['SCRIPT_FILENAME'];
