<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>Version %1</source>
        <extracomment>The game&apos;s version in the About box, such as 2.1</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Plimso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plimso icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrane logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BestScoresDialog</name>
    <message>
        <source>%1: Name %2, Best Score %3</source>
        <extracomment>A row of a page of best scores to a screen reader: %1 the game, %2 who made the best score, %3 the score; &quot;Name&quot; and &quot;Best Score&quot; as the table&apos;s heads say them</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best scores reset: Name %1, Best Score %2 for every game</source>
        <extracomment>Told once Reset has put every best score back to its first: %1 the name, %2 the score</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the best scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best scores by word length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plimso Best Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n letter words</source>
        <extracomment>A page of the Best Scores dialog to a screen reader; %n is 5, 6 or 7</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best scores for %n letter words</source>
        <extracomment>A page&apos;s table to a screen reader; %n is 5, 6 or 7</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>The head of the table&apos;s column of patterns</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The head of the column of who made each best score</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Score</source>
        <extracomment>The head of the column of the best scores, in words needed</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>The help file &quot;%1&quot; could not be opened: %2.</source>
        <extracomment>%1 is the help file&apos;s path, %2 why it could not be read</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic &quot;%2&quot;.</source>
        <extracomment>%1 is the help file&apos;s path, %2 the name of the part of the help asked for</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plimso Help</source>
        <extracomment>The help window&apos;s title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>The help&apos;s text, to a screen reader</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>not checked</source>
        <extracomment>An option of the menu, to a screen reader, while it is not chosen</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Enter Guess:</source>
        <extracomment>The label before the field the guess is typed in</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers Drawn</source>
        <extracomment>Beneath the ten places of the numbers drawn for a found word</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <extracomment>The panel shown once the word is found</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 You found the word.</source>
        <extracomment>The panel of a found word to a screen reader; %1 is its caption, &quot;Congratulations!&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guess grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact</source>
        <extracomment>The legend of the green letters: in their right place</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Word</source>
        <extracomment>The legend of the yellow letters: in the word, elsewhere</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 1 card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plimso logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 2 card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Score</source>
        <extracomment>The tip of the meter of the words played in this game</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Score</source>
        <extracomment>The tip of the meter of the best score of this game&apos;s pattern and word length</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guess entry</source>
        <extracomment>The panel of the guess field, to a screen reader</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Your Guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The button under a found word that marks its numbers and ends the turn</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plimso - Word Bingo</source>
        <extracomment>The main window&apos;s title; Plimso is the game&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, the word was</source>
        <extracomment>Over the word a player did not find, which shows beneath it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5-in-a-Row</source>
        <extracomment>The game&apos;s pattern, above the board, from start-up until a pattern is chosen</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Please Enter a %n Letter Word!</source>
        <extracomment>A message box after a guess shorter than the word; %n is 5, 6 or 7</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <extracomment>The player label to a screen reader; %1 is &quot;Player 1&quot; or &quot;Player 2&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word was %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, the word was %1</source>
        <extracomment>The panel of a word not found, to a screen reader: its caption and the word</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Score: word %1, past the full bar of %2</source>
        <extracomment>The current-score meter to a screen reader, past its full bar of %2 words</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Score: word %1 of %2</source>
        <extracomment>The current-score meter to a screen reader: the word played, of the %2 of a full bar</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Best Score: %n words</source>
        <extracomment>The best-score meter to a screen reader: how many words the best score took</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Meaning</name>
    <message>
        <source>exact</source>
        <extracomment>A letter of a guess: in its right place (green)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in word</source>
        <extracomment>A letter of a guess: elsewhere in the word (yellow)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not used</source>
        <extracomment>A column of the guess grid beyond the word&apos;s length (grey)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no match</source>
        <extracomment>A letter of a guess that is not in the word (white)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white</source>
        <extracomment>The colours&apos; names, read out for the help&apos;s colour key and pictures</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>The player whose turn it is, and the winner; %1 is 1 or 2</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guess grid row %1, column %2: not used</source>
        <extracomment>A cell of the guess grid to a screen reader, in a column beyond the word&apos;s length</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guess grid row %1, column %2: empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guess grid row %1, column %2: %3, %4</source>
        <extracomment>A cell of the guess grid to a screen reader: %3 is its letter, %4 its verdict (exact, in word, no match)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1 card row %2, column %3</source>
        <extracomment>A cell of a player&apos;s bingo card to a screen reader, before its number shows</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1 card row %2, column %3: free square</source>
        <extracomment>The cell of a bingo card that is marked from the start (a free square)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1 card row %2, column %3: %4, marked</source>
        <extracomment>A cell of a bingo card, %4 its number, marked as drawn</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1 card row %2, column %3: %4, not marked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number drawn %1: empty</source>
        <extracomment>One of the ten places of the numbers drawn for a found word, %1 its place</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number drawn %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game: %1</source>
        <extracomment>The game&apos;s pattern to a screen reader</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Patterns</name>
    <message>
        <source>Four Corners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five in a Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blackout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Marks The Spot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box Me In</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Blackout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box Me In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the four corners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every square of the card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>both diagonals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the border of the card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the diagonal from the top left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the diagonal from the top right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Sco&amp;res</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;1  Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;2  Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 1 O&amp;ptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free &amp;Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pla&amp;yer 2 Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free S&amp;quare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Plimso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;%1  Letter Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Letter Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 menu, unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;4 Corners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Corners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 in a Ro&amp;w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 In-A-Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 in a Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blac&amp;k Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box Me &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X &amp;Marks the Spot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Marks the Spot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best-score file %1 could not be used: %2. It has been kept as %3, and the best scores start again from the defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best-score file %1 could not be used: %2. Plimso leaves that file as it is and saves no best score until the link is removed or leads to a best-score file; until then the best scores start from the defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Plimso leaves that file as it is: remove the link, or let it lead to a best-score file, and the next save can go ahead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best score for %1 with %2-letter words (value &quot;%3&quot;) reads %4, which %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is too large a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a section header has no closing &quot;]&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds a line that is neither a setting, a section header nor a comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds bytes that are not text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk that holds it can only be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>that is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a part of that path is a file, not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its path goes round in a circle of links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a copy of Plimso that was stopped left its lock file %1, which cannot be removed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its lock file %1 is %2, not a file. Remove it, and the next save can go ahead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best scores could not be saved to %1, because %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>that is not a plain file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link to %1, which is not a best-score file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is far larger than any best-score file (%1 MiB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it keeps growing while read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another copy of Plimso has held it locked for more than %1 seconds. Please try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was changed by another program while being saved. Please try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file belongs to another user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best scores have been saved to %1, but the disk did not confirm the save (%2): they may not be there after the computer is switched off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best-score file %1 is not one this game can use, and it could not be moved aside to %2 either (%3). It has been left as it is, and the best scores have not been saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your score of %1 was not recorded: meanwhile another copy of Plimso saved %2 for %3 with %4-letter words. The best score stays %5, by %6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the same score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a better score</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A letter of a guess, then its verdict: &quot;s no match&quot;, &quot;t in word&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guess %1: %2</source>
        <extracomment>A guess&apos;s letters and their verdicts, told once it is checked; %1 is its number, 1 to 5</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last of a list: %1 is the ones before it, parted by commas</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Continue ends Player %2&apos;s turn, word %3, with nothing to mark</source>
        <extracomment>A new game begun while a found or missed word still shows: %1 says the new game, and Continue then ends the new game&apos;s first turn, of player %2&apos;s word %3</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found with guess %1. No numbers drawn</source>
        <extracomment>A word found with guess %1 when the player&apos;s pool holds no number to draw</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found with guess %1. 1 number drawn: %2</source>
        <extracomment>A word found with guess %1, and the one number drawn for it, %2</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Found with guess %1. %n numbers drawn: %2</source>
        <extracomment>A word found with guess %1, and the %n numbers drawn for it (2 to 10), listed in %2</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No numbers to mark</source>
        <extracomment>Continue pressed for a missed word, or one that drew no numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of the numbers is on player %1&apos;s card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marked on player %1&apos;s card: %2</source>
        <extracomment>The numbers drawn that Continue marked on the card, listed in %2</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1&apos;s turn, word %2</source>
        <extracomment>Whose turn it is now, and the number of the word (the score so far)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Player %2 wins with %3</source>
        <extracomment>The win: %1 is what the last Continue marked, %3 the lines of the card that won, such as &quot;row 3 and column 2&quot; or &quot;the four corners&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n letter words</source>
        <extracomment>A game&apos;s options, listed after &quot;New game:&quot;; %n is 5, 6 or 7</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 player</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n players</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>a free square on player %1&apos;s card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New game: %1. %2</source>
        <extracomment>A new game begun: %1 lists its options, %2 says whose turn it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WinnerDialog</name>
    <message>
        <source>Congratulations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Score For This Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best score for this game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best score holder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Score For This Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your score for this game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New best score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Your Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your name for the best score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We Have A Winner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best score, name: %1</source>
        <extracomment>To a screen reader: who holds the best score of this game</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best score: %1</source>
        <extracomment>To a screen reader: the best score of this game, in words needed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your score: %1</source>
        <extracomment>To a screen reader: the winner&apos;s score, in words needed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations, %1</source>
        <extracomment>To a screen reader, the dialog&apos;s first line; %1 is &quot;Player 1&quot; or &quot;Player 2&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game won: %1</source>
        <extracomment>To a screen reader: the pattern of the game won</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
