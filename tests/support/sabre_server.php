<?php
// A sabre/dav 1.8 CardDAV server (Debian's php-sabre-dav) on SQLite, for the sync tests.
//
//   php sabre_server.php DATABASE USER PASSWORD    creates the database with one user
//   php -S 127.0.0.1:PORT -t FOLDER sabre_server.php    serves FOLDER/sabre.sqlite
//
// The user's principal is /principals/USER/, the address books are under /addressbooks/USER/.
// Passwords are checked with HTTP Basic against the users table, whose digesta1 column holds
// md5("USER:SabreDAV:PASSWORD") as sabre's Digest backend keeps it.

date_default_timezone_set('UTC');
require_once 'Sabre/autoload.php';

const REALM = 'SabreDAV';

function openDatabase($path) {
    $pdo = new PDO('sqlite:' . $path);
    $pdo->setAttribute(PDO::ATTR_ERRMODE, PDO::ERRMODE_EXCEPTION);
    return $pdo;
}

if (PHP_SAPI === 'cli') {
    if ($argc !== 4 || file_exists($argv[1])) {
        fwrite(STDERR, "usage: php sabre_server.php NEW-DATABASE USER PASSWORD\n");
        exit(2);
    }
    [, $path, $user, $password] = $argv;
    $pdo = openDatabase($path);
    $pdo->exec(file_get_contents(__DIR__ . '/sabre_schema.sql'));
    $pdo->prepare('INSERT INTO principals (uri, email, displayname) VALUES (?, ?, ?)')
        ->execute(['principals/' . $user, $user . '@example.org', $user]);
    $pdo->prepare('INSERT INTO users (username, digesta1) VALUES (?, ?)')
        ->execute([$user, md5($user . ':' . REALM . ':' . $password)]);
    exit(0);
}

// The 1.8 code predates PHP 8: its deprecation notices go to the server's log, never into an
// answer.
error_reporting(E_ALL & ~E_DEPRECATED);
ini_set('display_errors', '0');
ini_set('log_errors', '1');

class BasicAuthBackend extends Sabre\DAV\Auth\Backend\AbstractBasic {
    public function __construct(private PDO $pdo) {}

    protected function validateUserPass($username, $password) {
        $query = $this->pdo->prepare('SELECT digesta1 FROM users WHERE username = ?');
        $query->execute([$username]);
        $digest = $query->fetchColumn();
        return $digest !== false
            && hash_equals($digest, md5($username . ':' . REALM . ':' . $password));
    }
}

$pdo = openDatabase($_SERVER['DOCUMENT_ROOT'] . '/sabre.sqlite');
$principals = new Sabre\DAVACL\PrincipalBackend\PDO($pdo);
$server = new Sabre\DAV\Server([
    new Sabre\DAVACL\PrincipalCollection($principals),
    new Sabre\CardDAV\AddressBookRoot($principals, new Sabre\CardDAV\Backend\PDO($pdo)),
]);
$server->setBaseUri('/');
$server->addPlugin(new Sabre\DAV\Auth\Plugin(new BasicAuthBackend($pdo), REALM));
$server->addPlugin(new Sabre\CardDAV\Plugin());
$server->addPlugin(new Sabre\DAVACL\Plugin());
$server->exec();
