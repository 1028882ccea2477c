<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>Version %1</source>
        <extracomment>The game&apos;s version in the About box, such as 2.1</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>About Plimso</source>
        <translation>Über Plimso</translation>
    </message>
    <message>
        <source>Plimso icon</source>
        <translation>Plimso-Symbol</translation>
    </message>
    <message>
        <source>Kestrane logo</source>
        <translation>Kestrane-Logo</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Closes the About box</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>BestScoresDialog</name>
    <message>
        <source>%1: Name %2, Best Score %3</source>
        <extracomment>A row of a page of best scores to a screen reader: %1 the game, %2 who made the best score, %3 the score; &quot;Name&quot; and &quot;Best Score&quot; as the table&apos;s heads say them</extracomment>
        <translation>%1: Name %2, Bestwert %3</translation>
    </message>
    <message>
        <source>Best scores reset: Name %1, Best Score %2 for every game</source>
        <extracomment>Told once Reset has put every best score back to its first: %1 the name, %2 the score</extracomment>
        <translation>Bestwerte zurückgesetzt: Name %1, Bestwert %2 für jedes Spiel</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Closes the Best Scores dialog</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset the best scores</source>
        <translation>Bestwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Best scores by word length</source>
        <translation>Bestwerte nach Wortlänge</translation>
    </message>
    <message>
        <source>Plimso Best Scores</source>
        <translation>Plimso-Bestwerte</translation>
    </message>
    <message numerus="yes">
        <source>%n letter words</source>
        <extracomment>A page of the Best Scores dialog to a screen reader; %n is 5, 6 or 7</extracomment>
        <translation>
            <numerusform>Wörter mit %n Buchstaben</numerusform>
            <numerusform>Wörter mit %n Buchstaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best scores for %n letter words</source>
        <extracomment>A page&apos;s table to a screen reader; %n is 5, 6 or 7</extracomment>
        <translation>
            <numerusform>Bestwerte für Wörter mit %n Buchstaben</numerusform>
            <numerusform>Bestwerte für Wörter mit %n Buchstaben</numerusform>
        </translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>The head of the table&apos;s column of patterns</extracomment>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The head of the column of who made each best score</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Best Score</source>
        <extracomment>The head of the column of the best scores, in words needed</extracomment>
        <translation>Bestwert</translation>
    </message>
    <message numerus="yes">
        <source>%n Letters</source>
        <extracomment>A page&apos;s tab in the Best Scores dialog; %n is 5, 6 or 7</extracomment>
        <translation>
            <numerusform>%n Buchstaben</numerusform>
            <numerusform>%n Buchstaben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>The help file &quot;%1&quot; could not be opened: %2.</source>
        <extracomment>%1 is the help file&apos;s path, %2 why it could not be read</extracomment>
        <translation>Die Hilfedatei „%1“ konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic &quot;%2&quot;.</source>
        <extracomment>%1 is the help file&apos;s path, %2 the name of the part of the help asked for</extracomment>
        <translation>Die Hilfedatei „%1“ hat kein Thema „%2“.</translation>
    </message>
    <message>
        <source>Plimso Help</source>
        <extracomment>The help window&apos;s title</extracomment>
        <translation>Plimso-Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>The help&apos;s text, to a screen reader</extracomment>
        <translation>Hilfetext</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>not checked</source>
        <extracomment>An option of the menu, to a screen reader, while it is not chosen</extracomment>
        <translation>nicht ausgewählt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>Best Sco&amp;res</source>
        <translation>Best&amp;werte</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Game Options</source>
        <translation>&amp;Spieloptionen</translation>
    </message>
    <message>
        <source>&amp;1  Player</source>
        <translation>&amp;1 Spieler</translation>
    </message>
    <message>
        <source>&amp;2  Players</source>
        <translation>&amp;2 Spieler</translation>
    </message>
    <message>
        <source>Player 1 O&amp;ptions</source>
        <extracomment>The menu of player 1&apos;s options, on the menu bar</extracomment>
        <translation>Spieler &amp;1</translation>
    </message>
    <message>
        <source>Free &amp;Square</source>
        <extracomment>An option of player 1&apos;s menu: the card starts with one square marked</extracomment>
        <translation>&amp;Freies Feld</translation>
    </message>
    <message>
        <source>Pla&amp;yer 2 Options</source>
        <extracomment>The menu of player 2&apos;s options, on the menu bar</extracomment>
        <translation>Spieler &amp;2</translation>
    </message>
    <message>
        <source>Free S&amp;quare</source>
        <extracomment>An option of player 2&apos;s menu: the card starts with one square marked</extracomment>
        <translation>&amp;Freies Feld</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>Opens the help at its contents</extracomment>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About Plimso</source>
        <translation>Ü&amp;ber Plimso</translation>
    </message>
    <message numerus="yes">
        <source>&amp;%n  Letter Words</source>
        <extracomment>A word length&apos;s item in the Game Options menu, %n (5, 6 or 7) its key; two spaces follow the digit in English</extracomment>
        <translation>
            <numerusform>Wörter mit &amp;%n Buchstaben</numerusform>
            <numerusform>Wörter mit &amp;%n Buchstaben</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 menu, unavailable</source>
        <extracomment>A menu of the menu bar that cannot be opened, to a screen reader; %1 is its title</extracomment>
        <translation>Menü %1, nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Enter Guess:</source>
        <extracomment>The label before the field the guess is typed in</extracomment>
        <translation>Dein Tipp:</translation>
    </message>
    <message>
        <source>Numbers Drawn</source>
        <extracomment>Beneath the ten places of the numbers drawn for a found word</extracomment>
        <translation>Gezogene Zahlen</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <extracomment>The panel shown once the word is found</extracomment>
        <translation>Glückwunsch!</translation>
    </message>
    <message>
        <source>%1 You found the word.</source>
        <extracomment>The panel of a found word to a screen reader; %1 is its caption, &quot;Congratulations!&quot;</extracomment>
        <translation>%1 Du hast das Wort gefunden.</translation>
    </message>
    <message>
        <source>Guess grid</source>
        <translation>Buchstabenraster</translation>
    </message>
    <message>
        <source>Exact</source>
        <extracomment>The legend of the green letters: in their right place</extracomment>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>In Word</source>
        <extracomment>The legend of the yellow letters: in the word, elsewhere</extracomment>
        <translation>Im Wort</translation>
    </message>
    <message>
        <source>Player 1 card</source>
        <translation>Karte von Spieler 1</translation>
    </message>
    <message>
        <source>Plimso logo</source>
        <translation>Plimso-Logo</translation>
    </message>
    <message>
        <source>Player 2 card</source>
        <translation>Karte von Spieler 2</translation>
    </message>
    <message>
        <source>Current Score</source>
        <extracomment>The tip of the meter of the words played in this game</extracomment>
        <translation>Aktueller Stand</translation>
    </message>
    <message>
        <source>Best Score</source>
        <extracomment>The tip of the meter of the best score of this game&apos;s pattern and word length</extracomment>
        <translation>Bestwert</translation>
    </message>
    <message>
        <source>Guess entry</source>
        <extracomment>The panel of the guess field, to a screen reader</extracomment>
        <translation>Tippeingabe</translation>
    </message>
    <message>
        <source>Check Your Guess</source>
        <translation>Tipp prüfen</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The button under a found word that marks its numbers and ends the turn</extracomment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Plimso - Word Bingo</source>
        <extracomment>The main window&apos;s title; Plimso is the game&apos;s name</extracomment>
        <translation>Plimso - Wort-Bingo</translation>
    </message>
    <message>
        <source>Sorry, the word was</source>
        <extracomment>Over the word a player did not find, which shows beneath it</extracomment>
        <translation>Schade, das Wort war</translation>
    </message>
    <message>
        <source>5-in-a-Row</source>
        <extracomment>The game&apos;s pattern, above the board, from start-up until a pattern is chosen</extracomment>
        <translation>5 in einer Reihe</translation>
    </message>
    <message numerus="yes">
        <source>Please Enter a %n Letter Word!</source>
        <extracomment>A message box after a guess shorter than the word; %n is 5, 6 or 7</extracomment>
        <translation>
            <numerusform>Bitte gib ein Wort mit %n Buchstaben ein!</numerusform>
            <numerusform>Bitte gib ein Wort mit %n Buchstaben ein!</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <extracomment>The player label to a screen reader; %1 is &quot;Player 1&quot; or &quot;Player 2&quot;</extracomment>
        <translation>Am Zug: %1</translation>
    </message>
    <message>
        <source>The word was %1</source>
        <translation>Das Wort war %1</translation>
    </message>
    <message>
        <source>Sorry, the word was %1</source>
        <extracomment>The panel of a word not found, to a screen reader: its caption and the word</extracomment>
        <translation>Schade, das Wort war %1</translation>
    </message>
    <message>
        <source>Current Score: word %1, past the full bar of %2</source>
        <extracomment>The current-score meter to a screen reader, past its full bar of %2 words</extracomment>
        <translation>Aktueller Stand: Wort %1, über den vollen Balken von %2 hinaus</translation>
    </message>
    <message>
        <source>Current Score: word %1 of %2</source>
        <extracomment>The current-score meter to a screen reader: the word played, of the %2 of a full bar</extracomment>
        <translation>Aktueller Stand: Wort %1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>Best Score: %n words</source>
        <extracomment>The best-score meter to a screen reader: how many words the best score took</extracomment>
        <translation>
            <numerusform>Bestwert: %n Wort</numerusform>
            <numerusform>Bestwert: %n Wörter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Meaning</name>
    <message>
        <source>exact</source>
        <extracomment>A letter of a guess: in its right place (green)</extracomment>
        <translation>richtig</translation>
    </message>
    <message>
        <source>in word</source>
        <extracomment>A letter of a guess: elsewhere in the word (yellow)</extracomment>
        <translation>im Wort</translation>
    </message>
    <message>
        <source>not used</source>
        <extracomment>A column of the guess grid beyond the word&apos;s length (grey)</extracomment>
        <translation>nicht benutzt</translation>
    </message>
    <message>
        <source>no match</source>
        <extracomment>A letter of a guess that is not in the word (white)</extracomment>
        <translation>kein Treffer</translation>
    </message>
    <message>
        <source>white</source>
        <extracomment>The colours&apos; names, read out for the help&apos;s colour key and pictures</extracomment>
        <translation>weiß</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>silbern</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>hellgrün</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation>marineblau</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>The player whose turn it is, and the winner; %1 is 1 or 2</extracomment>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Guess grid row %1, column %2: not used</source>
        <extracomment>A cell of the guess grid to a screen reader, in a column beyond the word&apos;s length</extracomment>
        <translation>Buchstabenraster Zeile %1, Spalte %2: nicht benutzt</translation>
    </message>
    <message>
        <source>Guess grid row %1, column %2: empty</source>
        <translation>Buchstabenraster Zeile %1, Spalte %2: leer</translation>
    </message>
    <message>
        <source>Guess grid row %1, column %2: %3, %4</source>
        <extracomment>A cell of the guess grid to a screen reader: %3 is its letter, %4 its verdict (exact, in word, no match)</extracomment>
        <translation>Buchstabenraster Zeile %1, Spalte %2: %3, %4</translation>
    </message>
    <message>
        <source>Player %1 card row %2, column %3</source>
        <extracomment>A cell of a player&apos;s bingo card to a screen reader, before its number shows</extracomment>
        <translation>Karte von Spieler %1, Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>Player %1 card row %2, column %3: free square</source>
        <extracomment>The cell of a bingo card that is marked from the start (a free square)</extracomment>
        <translation>Karte von Spieler %1, Zeile %2, Spalte %3: freies Feld</translation>
    </message>
    <message>
        <source>Player %1 card row %2, column %3: %4, marked</source>
        <extracomment>A cell of a bingo card, %4 its number, marked as drawn</extracomment>
        <translation>Karte von Spieler %1, Zeile %2, Spalte %3: %4, markiert</translation>
    </message>
    <message>
        <source>Player %1 card row %2, column %3: %4, not marked</source>
        <translation>Karte von Spieler %1, Zeile %2, Spalte %3: %4, nicht markiert</translation>
    </message>
    <message>
        <source>Number drawn %1: empty</source>
        <extracomment>One of the ten places of the numbers drawn for a found word, %1 its place</extracomment>
        <translation>Gezogene Zahl %1: leer</translation>
    </message>
    <message>
        <source>Number drawn %1: %2</source>
        <translation>Gezogene Zahl %1: %2</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <extracomment>The game&apos;s pattern to a screen reader</extracomment>
        <translation>Spiel: %1</translation>
    </message>
</context>
<context>
    <name>Patterns</name>
    <message>
        <source>Four Corners</source>
        <translation>Vier Ecken</translation>
    </message>
    <message>
        <source>Five in a Row</source>
        <translation>Fünf in einer Reihe</translation>
    </message>
    <message>
        <source>Blackout</source>
        <translation>Volle Karte</translation>
    </message>
    <message>
        <source>X Marks The Spot</source>
        <translation>Das große X</translation>
    </message>
    <message>
        <source>Box Me In</source>
        <translation>Eingerahmt</translation>
    </message>
    <message>
        <source>&amp;4 Corners</source>
        <extracomment>A pattern&apos;s item in the Game Options menu, the &amp; before its key</extracomment>
        <translation>&amp;4 Ecken</translation>
    </message>
    <message>
        <source>4 Corners</source>
        <extracomment>A pattern&apos;s name in the winner dialog and in the Best Scores table, which have little room for it</extracomment>
        <translation>4 Ecken</translation>
    </message>
    <message>
        <source>the four corners</source>
        <extracomment>What a winning card was made with, to a screen reader: &quot;Player 1 wins with the four corners&quot;</extracomment>
        <translation>den vier Ecken</translation>
    </message>
    <message>
        <source>5 in a Ro&amp;w</source>
        <translation>5 in einer &amp;Reihe</translation>
    </message>
    <message>
        <source>5 In-A-Row</source>
        <translation>5 in einer Reihe</translation>
    </message>
    <message>
        <source>5 in a Row</source>
        <translation>5 in einer Reihe</translation>
    </message>
    <message>
        <source>Blac&amp;k Out</source>
        <translation>&amp;Volle Karte</translation>
    </message>
    <message>
        <source>every square of the card</source>
        <translation>allen Feldern der Karte</translation>
    </message>
    <message>
        <source>Box Me &amp;In</source>
        <translation>&amp;Eingerahmt</translation>
    </message>
    <message>
        <source>the border of the card</source>
        <translation>dem Rand der Karte</translation>
    </message>
    <message>
        <source>X &amp;Marks the Spot</source>
        <translation>Das große &amp;X</translation>
    </message>
    <message>
        <source>X Marks the Spot</source>
        <translation>Das große X</translation>
    </message>
    <message>
        <source>both diagonals</source>
        <translation>beiden Diagonalen</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A letter of a guess, then its verdict: &quot;s no match&quot;, &quot;t in word&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Guess %1: %2</source>
        <extracomment>A guess&apos;s letters and their verdicts, told once it is checked; %1 is its number, 1 to 5</extracomment>
        <translation>Tipp %1: %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last of a list: %1 is the ones before it, parted by commas</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1. Continue ends Player %2&apos;s turn, word %3, with nothing to mark</source>
        <extracomment>A new game begun while a found or missed word still shows: %1 says the new game, and Continue then ends the new game&apos;s first turn, of player %2&apos;s word %3</extracomment>
        <translation>%1. Weiter beendet den Zug von Spieler %2, Wort %3, ohne etwas zu markieren</translation>
    </message>
    <message>
        <source>Found with guess %1. No numbers drawn</source>
        <extracomment>A word found with guess %1 when the player&apos;s pool holds no number to draw</extracomment>
        <translation>Gefunden mit Tipp %1. Keine Zahlen gezogen</translation>
    </message>
    <message>
        <source>Found with guess %1. 1 number drawn: %2</source>
        <extracomment>A word found with guess %1, and the one number drawn for it, %2</extracomment>
        <translation>Gefunden mit Tipp %1. 1 Zahl gezogen: %2</translation>
    </message>
    <message numerus="yes">
        <source>Found with guess %1. %n numbers drawn: %2</source>
        <extracomment>A word found with guess %1, and the %n numbers drawn for it (2 to 10), listed in %2</extracomment>
        <translation>
            <numerusform>Gefunden mit Tipp %1. %n Zahl gezogen: %2</numerusform>
            <numerusform>Gefunden mit Tipp %1. %n Zahlen gezogen: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>No numbers to mark</source>
        <extracomment>Continue pressed for a missed word, or one that drew no numbers</extracomment>
        <translation>Keine Zahlen zu markieren</translation>
    </message>
    <message>
        <source>None of the numbers is on player %1&apos;s card</source>
        <translation>Keine der Zahlen steht auf der Karte von Spieler %1</translation>
    </message>
    <message>
        <source>Marked on player %1&apos;s card: %2</source>
        <extracomment>The numbers drawn that Continue marked on the card, listed in %2</extracomment>
        <translation>Markiert auf der Karte von Spieler %1: %2</translation>
    </message>
    <message>
        <source>Player %1&apos;s turn, word %2</source>
        <extracomment>Whose turn it is now, and the number of the word (the score so far)</extracomment>
        <translation>Spieler %1 ist am Zug, Wort %2</translation>
    </message>
    <message>
        <source>%1. Player %2 wins with %3</source>
        <extracomment>The win: %1 is what the last Continue marked, %3 the lines of the card that won, such as &quot;row 3 and column 2&quot; or &quot;the four corners&quot;</extracomment>
        <translation>%1. Spieler %2 gewinnt mit %3</translation>
    </message>
    <message numerus="yes">
        <source>%n letter words</source>
        <extracomment>A game&apos;s options, listed after &quot;New game:&quot;; %n is 5, 6 or 7</extracomment>
        <translation>
            <numerusform>Wörter mit %n Buchstaben</numerusform>
            <numerusform>Wörter mit %n Buchstaben</numerusform>
        </translation>
    </message>
    <message>
        <source>1 player</source>
        <translation>1 Spieler</translation>
    </message>
    <message numerus="yes">
        <source>%n players</source>
        <translation>
            <numerusform>%n Spieler</numerusform>
            <numerusform>%n Spieler</numerusform>
        </translation>
    </message>
    <message>
        <source>a free square on player %1&apos;s card</source>
        <translation>ein freies Feld auf der Karte von Spieler %1</translation>
    </message>
    <message>
        <source>New game: %1. %2</source>
        <extracomment>A new game begun: %1 lists its options, %2 says whose turn it is</extracomment>
        <translation>Neues Spiel: %1. %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>A complete row of the winning card, to a screen reader: &quot;wins with row 3&quot;</extracomment>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <extracomment>A complete column of the winning card: &quot;wins with column 2&quot;</extracomment>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>the diagonal from the top left</source>
        <extracomment>A complete diagonal of the winning card: &quot;wins with the diagonal from the top left&quot;</extracomment>
        <translation>der Diagonale von links oben</translation>
    </message>
    <message>
        <source>the diagonal from the top right</source>
        <translation>der Diagonale von rechts oben</translation>
    </message>
</context>
<context>
    <name>StoreMessages</name>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the disk that holds it can only be read</source>
        <translation>der Datenträger, auf dem sie liegt, ist schreibgeschützt</translation>
    </message>
    <message>
        <source>that is a folder, not a file</source>
        <translation>das ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>a part of that path is a file, not a folder</source>
        <translation>ein Teil dieses Pfades ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>its path goes round in a circle of links</source>
        <translation>ihr Pfad führt über Verknüpfungen im Kreis</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>that is not a plain file</source>
        <translation>das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a link to %1, which is not a best-score file</source>
        <translation>sie ist eine Verknüpfung auf %1, und das ist keine Bestwert-Datei</translation>
    </message>
    <message>
        <source>it is far larger than any best-score file (%1 MiB)</source>
        <translation>sie ist viel größer als jede Bestwert-Datei (%1 MiB)</translation>
    </message>
    <message>
        <source>it keeps growing while read</source>
        <translation>sie wächst beim Lesen immer weiter</translation>
    </message>
    <message>
        <source>it holds bytes that are not text</source>
        <translation>sie enthält Bytes, die kein Text sind</translation>
    </message>
    <message>
        <source>a section header has no closing &quot;]&quot;</source>
        <translation>ein Abschnittskopf hat keine schließende „]“</translation>
    </message>
    <message>
        <source>it holds a line that is neither a setting, a section header nor a comment</source>
        <translation>sie enthält eine Zeile, die weder eine Einstellung noch ein Abschnittskopf noch ein Kommentar ist</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made: a file stands where a folder should be</source>
        <translation>der Ordner %1 lässt sich nicht anlegen: An seiner Stelle steht eine Datei</translation>
    </message>
    <message>
        <source>its lock file %1 is a folder, not a file. Remove it, and the next save can go ahead</source>
        <translation>ihre Sperrdatei %1 ist ein Ordner, keine Datei. Entferne ihn, dann kann das nächste Speichern gelingen</translation>
    </message>
    <message>
        <source>its lock file %1 is a link, not a file. Remove it, and the next save can go ahead</source>
        <translation>ihre Sperrdatei %1 ist eine Verknüpfung, keine Datei. Entferne sie, dann kann das nächste Speichern gelingen</translation>
    </message>
    <message>
        <source>its lock file %1 is a pipe, not a file. Remove it, and the next save can go ahead</source>
        <translation>ihre Sperrdatei %1 ist eine Pipe, keine Datei. Entferne sie, dann kann das nächste Speichern gelingen</translation>
    </message>
    <message>
        <source>its lock file %1 is something other than a file, not a file. Remove it, and the next save can go ahead</source>
        <translation>ihre Sperrdatei %1 ist keine Datei, sondern etwas anderes. Entferne sie, dann kann das nächste Speichern gelingen</translation>
    </message>
    <message>
        <source>a copy of Plimso that was stopped left its lock file %1, which cannot be removed: %2</source>
        <translation>ein abgebrochenes Plimso hat seine Sperrdatei %1 hinterlassen, die sich nicht entfernen lässt: %2</translation>
    </message>
    <message>
        <source>another copy of Plimso has held it locked for more than %1 seconds. Please try again</source>
        <translation>ein anderes Plimso hält sie seit mehr als %1 Sekunden gesperrt. Bitte versuche es noch einmal</translation>
    </message>
    <message>
        <source>it was changed by another program while being saved. Please try again</source>
        <translation>ein anderes Programm hat sie während des Speicherns geändert. Bitte versuche es noch einmal</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file belongs to another user</source>
        <translation>die Datei gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>The best-score file %1 could not be used: %2. It has been kept as %3, and the best scores start again from the defaults.</source>
        <translation>Die Bestwert-Datei %1 war nicht zu gebrauchen: %2. Sie wurde als %3 aufbewahrt, und die Bestwerte beginnen wieder mit den Vorgaben.</translation>
    </message>
    <message>
        <source>The best-score file %1 could not be used: %2. Plimso leaves that file as it is and saves no best score until the link is removed or leads to a best-score file; until then the best scores start from the defaults.</source>
        <translation>Die Bestwert-Datei %1 war nicht zu gebrauchen: %2. Plimso lässt diese Datei, wie sie ist, und speichert keinen Bestwert, bis die Verknüpfung entfernt ist oder auf eine Bestwert-Datei zeigt; bis dahin beginnen die Bestwerte mit den Vorgaben.</translation>
    </message>
    <message>
        <source>The best scores have been saved to %1, but the disk did not confirm the save (%2): they may not be there after the computer is switched off.</source>
        <translation>Die Bestwerte wurden in %1 gespeichert, aber der Datenträger hat das Speichern nicht bestätigt (%2): Nach dem Ausschalten des Computers sind sie vielleicht nicht mehr da.</translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1, because %2.</source>
        <translation>Die Bestwerte konnten nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1, because %2. Plimso leaves that file as it is: remove the link, or let it lead to a best-score file, and the next save can go ahead.</source>
        <translation>Die Bestwerte konnten nicht in %1 gespeichert werden: %2. Plimso lässt diese Datei, wie sie ist: Entferne die Verknüpfung oder lass sie auf eine Bestwert-Datei zeigen, dann kann das nächste Speichern gelingen.</translation>
    </message>
    <message>
        <source>The best-score file %1 is not one this game can use, and it could not be moved aside to %2 either (%3). It has been left as it is, and the best scores have not been saved.</source>
        <translation>Die Bestwert-Datei %1 kann dieses Spiel nicht verwenden, und sie ließ sich auch nicht nach %2 beiseitelegen (%3). Sie bleibt, wie sie ist, und die Bestwerte wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The best score for %1 with %2-letter words (value &quot;%3&quot;) reads %4, which is too large a number.</source>
        <translation>Der Bestwert für %1 mit Wörtern aus %2 Buchstaben (Wert „%3“) lautet %4, und das ist eine zu große Zahl.</translation>
    </message>
    <message>
        <source>The best score for %1 with %2-letter words (value &quot;%3&quot;) reads %4, which is not a whole number.</source>
        <translation>Der Bestwert für %1 mit Wörtern aus %2 Buchstaben (Wert „%3“) lautet %4, und das ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>Your score of %1 was not recorded: meanwhile another copy of Plimso saved the same score for %2 with %3-letter words. The best score stays %4, by %5.</source>
        <translation>Dein Ergebnis von %1 wurde nicht eingetragen: Inzwischen hat ein anderes Plimso dasselbe Ergebnis für %2 mit Wörtern aus %3 Buchstaben gespeichert. Der Bestwert bleibt %4, von %5.</translation>
    </message>
    <message>
        <source>Your score of %1 was not recorded: meanwhile another copy of Plimso saved a better score for %2 with %3-letter words. The best score stays %4, by %5.</source>
        <translation>Dein Ergebnis von %1 wurde nicht eingetragen: Inzwischen hat ein anderes Plimso ein besseres Ergebnis für %2 mit Wörtern aus %3 Buchstaben gespeichert. Der Bestwert bleibt %4, von %5.</translation>
    </message>
</context>
<context>
    <name>WinnerDialog</name>
    <message>
        <source>Congratulations</source>
        <translation>Glückwunsch</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Gewinner</translation>
    </message>
    <message>
        <source>Best Score For This Game</source>
        <translation>Bestwert für dieses Spiel</translation>
    </message>
    <message>
        <source>Best score for this game</source>
        <translation>Bestwert für dieses Spiel</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Word length</source>
        <translation>Wortlänge</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Best score holder</source>
        <translation>Inhaber des Bestwerts</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Bestwert</translation>
    </message>
    <message>
        <source>Your Score For This Game</source>
        <translation>Dein Ergebnis in diesem Spiel</translation>
    </message>
    <message>
        <source>Your score for this game</source>
        <translation>Dein Ergebnis in diesem Spiel</translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>Dein Ergebnis</translation>
    </message>
    <message>
        <source>New best score</source>
        <translation>Neuer Bestwert</translation>
    </message>
    <message>
        <source>Enter Your Name:</source>
        <translation>Dein Name:</translation>
    </message>
    <message>
        <source>Your name for the best score</source>
        <translation>Dein Name für den Bestwert</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Closes the winner dialog, and records the name typed for a new best score</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>We Have A Winner</source>
        <translation>Wir haben einen Gewinner</translation>
    </message>
    <message>
        <source>Best score, name: %1</source>
        <extracomment>To a screen reader: who holds the best score of this game</extracomment>
        <translation>Bestwert, Name: %1</translation>
    </message>
    <message>
        <source>Best score: %1</source>
        <extracomment>To a screen reader: the best score of this game, in words needed</extracomment>
        <translation>Bestwert: %1</translation>
    </message>
    <message>
        <source>Your score: %1</source>
        <extracomment>To a screen reader: the winner&apos;s score, in words needed</extracomment>
        <translation>Dein Ergebnis: %1</translation>
    </message>
    <message>
        <source>Congratulations, %1</source>
        <extracomment>To a screen reader, the dialog&apos;s first line; %1 is &quot;Player 1&quot; or &quot;Player 2&quot;</extracomment>
        <translation>Glückwunsch, %1</translation>
    </message>
    <message>
        <source>Game won: %1</source>
        <extracomment>To a screen reader: the pattern of the game won</extracomment>
        <translation>Gewonnenes Spiel: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Letter Words</source>
        <extracomment>The word length of the game won, in the winner dialog; %n is 5, 6 or 7</extracomment>
        <translation>
            <numerusform>%n Buchstaben</numerusform>
            <numerusform>%n Buchstaben</numerusform>
        </translation>
    </message>
</context>
</TS>
