<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>tamvesio::EditorWindow</name>
    <message>
        <source>元に戻す: %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>やり直す: %1</source>
        <translation>Redo: %1</translation>
    </message>
    <message>
        <source>新規(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>70 問の空の問題集を作ります</source>
        <translation>Make an empty set of 70 questions</translation>
    </message>
    <message>
        <source>開く(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>問題フォルダーを開きます</source>
        <translation>Open a question folder</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>変更した問題のファイルを保存します</source>
        <translation>Save the files of the questions that changed</translation>
    </message>
    <message>
        <source>書き出し(&amp;E)...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>問題集を表計算ソフトで開ける CSV ファイルに書き出します</source>
        <translation>Write the set to a CSV file that spreadsheets open</translation>
    </message>
    <message>
        <source>読み込み(&amp;I)...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <source>CSV ファイルから問題を読み込みます</source>
        <translation>Read questions from a CSV file</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>やり直し(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>切り取り(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>検索(&amp;F)...</source>
        <translation>&amp;Find...</translation>
    </message>
    <message>
        <source>次を検索(&amp;X)</source>
        <translation>Find Ne&amp;xt</translation>
    </message>
    <message>
        <source>前を検索(&amp;V)</source>
        <translation>Find Pre&amp;vious</translation>
    </message>
    <message>
        <source>Tamvesio 問題エディタについて(&amp;A)</source>
        <translation>&amp;About Tamvesio Question Editor</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>ツールバー</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>新しい問題集</source>
        <translation>New question set</translation>
    </message>
    <message>
        <source>%1[*] — Tamvesio 問題エディタ</source>
        <translation>%1[*] — Tamvesio Question Editor</translation>
    </message>
    <message>
        <source>エラー %1 件、警告 %2 件</source>
        <translation>Errors: %1, warnings: %2</translation>
    </message>
    <message>
        <source>問題集を開けませんでした</source>
        <translation>The question set could not be opened</translation>
    </message>
    <message>
        <source>保存の途中で失敗しました。一部のファイルは新しい内容になっています。</source>
        <translation>Saving failed part way. Some of the files hold the new questions already.</translation>
    </message>
    <message>
        <source>保存できませんでした。問題集は保存されていないままです。</source>
        <translation>The set could not be saved. It is still unsaved.</translation>
    </message>
    <message numerus="yes">
        <source>%n 個のファイルを保存しました。</source>
        <translation>
            <numerusform>Saved %n file.</numerusform>
            <numerusform>Saved %n files.</numerusform>
        </translation>
    </message>
    <message>
        <source>問題フォルダーを開く</source>
        <translation>Open a Question Folder</translation>
    </message>
    <message>
        <source>読み込む CSV ファイル</source>
        <translation>CSV File to Import</translation>
    </message>
    <message>
        <source>CSV ファイル (*.csv *.txt *.tsv);;すべてのファイル (*)</source>
        <translation>CSV files (*.csv *.txt *.tsv);;All files (*)</translation>
    </message>
    <message>
        <source>書き出す CSV ファイル</source>
        <translation>CSV File to Export To</translation>
    </message>
    <message>
        <source>CSV ファイル (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>「%1」を読み込めませんでした</source>
        <translation>“%1” could not be read</translation>
    </message>
    <message>
        <source>「%1」の読み込み</source>
        <translation>Import of “%1”</translation>
    </message>
    <message>
        <source>書き出せませんでした</source>
        <translation>The set could not be exported</translation>
    </message>
    <message>
        <source>「%1」に書き出しました。</source>
        <translation>Exported to “%1”.</translation>
    </message>
    <message>
        <source>見つかりません</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>%1（先頭まで探したので末尾から続けました）</source>
        <translation>%1 (went on from the end after the beginning)</translation>
    </message>
    <message>
        <source>%1（末尾まで探したので先頭から続けました）</source>
        <translation>%1 (went on from the beginning after the end)</translation>
    </message>
    <message>
        <source>Tamvesio 問題エディタについて</source>
        <translation>About Tamvesio Question Editor</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Tamvesio 問題エディタ&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Tamvesio の 70 問の問題集を作り、学習者に見えるとおりに確かめて、失われることのないように保存します。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Tamvesio Question Editor&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Makes the 70 questions of a Tamvesio set, shows each as the learner will see it, and saves them so that no file is ever lost.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>「%1」には問題ファイルがありません。新しい問題集としてそこに保存します。</source>
        <translation>“%1” holds no question files. The set will be saved there as a new one.</translation>
    </message>
    <message>
        <source>問題集を保存するフォルダーを選んでください（その中の question フォルダーに保存します）</source>
        <translation>Choose the folder to save the set in (it is saved into a question folder inside it)</translation>
    </message>
    <message>
        <source>最初の問題点へ移動します</source>
        <translation>Go to the first problem</translation>
    </message>
    <message>
        <source>次の問題点(&amp;M)</source>
        <translation>Next Proble&amp;m</translation>
    </message>
    <message>
        <source>次のエラーのあるセルへ移動します。エラーがなければ次の警告へ</source>
        <translation>Go to the next cell with an error; with no errors, to the next warning</translation>
    </message>
    <message>
        <source>前の問題点(&amp;B)</source>
        <translation>Previous Pro&amp;blem</translation>
    </message>
    <message>
        <source>前のエラーのあるセルへ移動します。エラーがなければ前の警告へ</source>
        <translation>Go to the previous cell with an error; with no errors, to the previous warning</translation>
    </message>
    <message>
        <source>問題点のある行だけ表示(&amp;P)</source>
        <translation>Only Rows with &amp;Problems</translation>
    </message>
    <message>
        <source>エラーか警告のある問題の行だけを表に出します</source>
        <translation>Show only the rows of questions with an error or a warning</translation>
    </message>
    <message>
        <source>最近使ったフォルダー(&amp;R)</source>
        <translation>&amp;Recent Folders</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>エラーも警告もありません。</source>
        <translation>There are no errors or warnings.</translation>
    </message>
    <message>
        <source>（まだありません）</source>
        <translation>(none yet)</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>問題集のすべての問題を、別のフォルダーに保存します</source>
        <translation>Save every question of the set into another folder</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>使い方(&amp;G)</source>
        <translation>&amp;Guide</translation>
    </message>
    <message>
        <source>問題の書き方とエディタの使い方の手引きを開きます</source>
        <translation>Open the guide to writing questions and using the editor</translation>
    </message>
    <message>
        <source>問題集を保存する新しいフォルダー（question フォルダー）を選んでください</source>
        <translation>Choose a new folder to save the set in (a question folder)</translation>
    </message>
    <message>
        <source>問題集のすべての問題を「%1」に保存しました。</source>
        <translation>Saved every question of the set in “%1”.</translation>
    </message>
    <message>
        <source>置換(&amp;H)...</source>
        <translation>Rep&amp;lace...</translation>
    </message>
    <message>
        <source>セルの中の文字を探して、別の文字に置き換えます</source>
        <translation>Find a text in the cells and put another in its place</translation>
    </message>
    <message>
        <source>%1の置換</source>
        <translation>Replace in %1</translation>
    </message>
    <message>
        <source>すべて置換</source>
        <translation>Replace All</translation>
    </message>
    <message numerus="yes">
        <source>%n 個のセルで置き換えました</source>
        <translation>
            <numerusform>Replaced in %n cell</numerusform>
            <numerusform>Replaced in %n cells</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tamvesio::FindBar</name>
    <message>
        <source>検索(&amp;N):</source>
        <translation>Fi&amp;nd:</translation>
    </message>
    <message>
        <source>セルの中の文字</source>
        <translation>Text in the cells</translation>
    </message>
    <message>
        <source>前へ</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>前を検索 (Shift+Enter)</source>
        <translation>Find previous (Shift+Enter)</translation>
    </message>
    <message>
        <source>前を検索</source>
        <translation>Find previous</translation>
    </message>
    <message>
        <source>次へ</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>次を検索 (Enter)</source>
        <translation>Find next (Enter)</translation>
    </message>
    <message>
        <source>次を検索</source>
        <translation>Find next</translation>
    </message>
    <message>
        <source>検索を閉じる (Esc)</source>
        <translation>Close the find bar (Esc)</translation>
    </message>
    <message>
        <source>検索を閉じる</source>
        <translation>Close the find bar</translation>
    </message>
    <message>
        <source>検索する文字を消す</source>
        <translation>Clear the text to find</translation>
    </message>
    <message>
        <source>大文字と小文字を区別(&amp;M)</source>
        <translation>&amp;Match case</translation>
    </message>
    <message>
        <source>置換後(&amp;L):</source>
        <translation>Rep&amp;lace with:</translation>
    </message>
    <message>
        <source>見つけた文字の代わりに入れる文字</source>
        <translation>The text to put in place of the one found</translation>
    </message>
    <message>
        <source>置換(&amp;P)</source>
        <translation>Re&amp;place</translation>
    </message>
    <message>
        <source>すべて置換(&amp;A)</source>
        <translation>Replace &amp;All</translation>
    </message>
    <message>
        <source>問題点を検索(&amp;O)</source>
        <translation>Search the pr&amp;oblems</translation>
    </message>
    <message>
        <source>文字の列ではなく「エラーと警告」の列を検索します</source>
        <translation>Search the column “Errors and warnings” instead of the texts</translation>
    </message>
    <message>
        <source>エラーと警告の中の文字</source>
        <translation>Text in the problems</translation>
    </message>
</context>
<context>
    <name>tamvesio::GuideWindow</name>
    <message>
        <source>使い方 — Tamvesio 問題エディタ</source>
        <translation>Guide — Tamvesio Question Editor</translation>
    </message>
    <message>
        <source>問題の書き方</source>
        <translation>Writing questions</translation>
    </message>
    <message>
        <source>手引き（%1）が見つかりません。</source>
        <translation>The guide (%1) is missing.</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>tamvesio::ImportPreview</name>
    <message>
        <source>（空）</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>読み込み</source>
        <translation>Import</translation>
    </message>
    <message numerus="yes">
        <source>「%1」を読み込むと、次の %n 問が変わります:
%2</source>
        <translation>
            <numerusform>Importing “%1” changes this question:
%2</numerusform>
            <numerusform>Importing “%1” changes these %n questions:
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>変わる問題</source>
        <translation>Questions that change</translation>
    </message>
    <message>
        <source>問題と項目</source>
        <translation>Question and field</translation>
    </message>
    <message>
        <source>今</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>読み込んだ後</source>
        <translation>After the import</translation>
    </message>
    <message>
        <source>読み込んだ問題に次のエラーがあります。直すまで保存できません:
%1</source>
        <translation>The questions read in have these errors. The set cannot be saved until they are fixed:
%1</translation>
    </message>
    <message>
        <source>読み込みは「元に戻す」で取り消せます。</source>
        <translation>Undo takes the import back.</translation>
    </message>
    <message>
        <source>読み込む(&amp;I)</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 番</source>
        <translation>Question %1</translation>
    </message>
    <message>
        <source>（読めないファイル）</source>
        <translation>(unreadable file)</translation>
    </message>
</context>
<context>
    <name>tamvesio::LearnerView</name>
    <message>
        <source>学習者に見える画面</source>
        <translation>What the learner sees</translation>
    </message>
    <message>
        <source>この問題のエラーと警告</source>
        <translation>Errors and warnings of this question</translation>
    </message>
    <message>
        <source>見せる場面</source>
        <translation>Moment shown</translation>
    </message>
    <message>
        <source>見せる場面:</source>
        <translation>Show:</translation>
    </message>
    <message>
        <source>問題(&amp;Q)</source>
        <translation>&amp;Question</translation>
    </message>
    <message>
        <source>正解(&amp;R)</source>
        <translation>&amp;Right</translation>
    </message>
    <message>
        <source>不正解(&amp;W)</source>
        <translation>&amp;Wrong</translation>
    </message>
    <message>
        <source>答えを試す(&amp;T):</source>
        <translation>&amp;Try an answer:</translation>
    </message>
    <message>
        <source>学習者が打つ答え</source>
        <translation>An answer as a learner types it</translation>
    </message>
    <message>
        <source>判定(&amp;J)</source>
        <translation>&amp;Judge</translation>
    </message>
    <message>
        <source>%1 番にはエラーも警告もありません。</source>
        <translation>Question %1 has no errors and no warnings.</translation>
    </message>
    <message>
        <source>正解: クイズはこの答えを正解にします。</source>
        <translation>Right: the quiz takes this answer.</translation>
    </message>
    <message>
        <source>不正解: クイズはこの答えを正解にしません（大文字と小文字、全角と半角、空白も区別します）。</source>
        <translation>Wrong: the quiz does not take this answer (letter case, full-width letters and blanks all count).</translation>
    </message>
</context>
<context>
    <name>tamvesio::ProblemWording</name>
    <message>
        <source>%p 番目の項目に、シフト JIS（CP932）として読めないバイトがあります。</source>
        <translation>Field %p holds bytes that read as no Shift JIS (CP932) character.</translation>
    </message>
    <message>
        <source>%p 番目の項目（%f）に、シフト JIS（CP932）にない文字があります: %1。別の文字にしてください。</source>
        <translation>Field %p (%f) holds characters that Shift JIS (CP932) lacks: %1. Use other characters.</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%p 番目の項目（%f）に二重引用符「&quot;」があります。問題ファイルの項目には書けないので、「”」や「&apos;」にしてください。</source>
        <translation>Field %p (%f) holds a double quote (&quot;), which a question file cannot hold: use ” or &apos; instead.</translation>
    </message>
    <message>
        <source>%p 番目の項目（%f）に制御文字 %1 があります。問題ファイルでは読めないので、消してください。</source>
        <translation>Field %p (%f) holds the control character %1, which a question file cannot hold. Delete it.</translation>
    </message>
    <message>
        <source>%p 番目の項目（%f）が長すぎます（保存すると引用符を含めて %1 バイト、読めるのは %2 バイトまで）。</source>
        <translation>Field %p (%f) is too long (%1 bytes with its quotes once saved; the quiz reads at most %2).</translation>
    </message>
    <message>
        <source>%p 番目の項目（%f）の %1 として保存されます（シフト JIS（CP932）にある同じ形の文字です）。</source>
        <translation>Field %p (%f) will be saved with %1 (the look-alike that Shift JIS (CP932) has).</translation>
    </message>
    <message>
        <source>%1 は %2</source>
        <translation>%2 for %1</translation>
    </message>
    <message>
        <source>%p 番目の項目（%f）「%1」が、保存して読み直すと「%2」になってしまいます。</source>
        <translation>Field %p (%f) “%1” turns into “%2” once saved and read back.</translation>
    </message>
    <message>
        <source>このまま保存すると、クイズが読めないファイルになります: %1</source>
        <translation>Saved as it is, the file would be one the quiz cannot read: %1</translation>
    </message>
    <message>
        <source>%f「%1」に改行があります。クイズの画面では改行されず、前後がつながって表示されます。</source>
        <translation>%f “%1” holds a line break. The quiz window does not break the line there but runs the two together.</translation>
    </message>
    <message>
        <source>%f（%p 番目の項目）が空です。</source>
        <translation>%f (field %p) is empty.</translation>
    </message>
    <message>
        <source>%f「%1」に半角英数字以外の文字があります（キーボードでそのまま打てる文字だけにしてください）。</source>
        <translation>%f “%1” holds characters other than half-width letters, digits and signs (use only what a keyboard types as it is).</translation>
    </message>
    <message>
        <source>%f「%1」の前後に空白があります。</source>
        <translation>%f “%1” has a blank at its start or end.</translation>
    </message>
    <message>
        <source>%f「%1」が文の頭に来て大文字で始まります。大文字で打つのかどうかが画面からわからないので、前の英文を置いてください。</source>
        <translation>%f “%1” opens the sentence with a capital letter. The screen does not tell whether to type the capital: put a text before the box.</translation>
    </message>
    <message>
        <source>%f「%1」が、完成した文「%2」でも、答えを含むその一部（訳を添えるなら「句（訳）」の形）でもありません。</source>
        <translation>%f “%1” is neither the completed sentence “%2” nor a part of it that holds the answer (a gloss goes right after the phrase, in full-width parentheses).</translation>
    </message>
    <message>
        <source>問題番号が %1 と読めます。ファイル名の番号 %2 と同じにしてください。</source>
        <translation>The question number reads %1. Make it the number in the file&apos;s name, %2.</translation>
    </message>
    <message>
        <source>%f「%1」が表示欄に収まりません（幅 %2 px、高さ %3 px）。</source>
        <translation>%f “%1” does not fit in its label (width %2 px, height %3 px).</translation>
    </message>
    <message>
        <source>%f「%1」が入力欄に収まりません（%2 px、入る幅は %3 px）。</source>
        <translation>%f “%1” does not fit in the answer box (%2 px; the box holds %3 px).</translation>
    </message>
    <message>
        <source>見出しの行のようですが、見出しが違います。見出しの行は「%1」か、英語の「%2」にしてください（見出しの行はなくても読めます）。</source>
        <translation>This looks like a row of headings, but they are not the editor&apos;s. Make it “%1” or, in English, “%2” (a CSV without a row of headings reads too).</translation>
    </message>
    <message>
        <source>見出しの %1 列目が「%2」です。ここは「%3」（英語なら「%4」）の列で、列の順は「%5」です。</source>
        <translation>Heading %1 is “%2”. This is the column of “%4” (in Japanese “%3”), and the columns go “%6”.</translation>
    </message>
    <message>
        <source>番号がありません。1 列目に問題の番号（1 から 70）を入れてください。</source>
        <translation>The number is missing. Put the question&apos;s number (1 to 70) in column 1.</translation>
    </message>
    <message>
        <source>番号「%1」が 1 から 70 の整数ではありません。</source>
        <translation>The number “%1” is not a whole number from 1 to 70.</translation>
    </message>
    <message>
        <source>番号 %1 の行が二つあります（もう一つは %2 行目）。</source>
        <translation>Number %1 has two rows (the other is line %2).</translation>
    </message>
    <message>
        <source>項目が %1 個しかありません。%2 の 6 列が要ります。</source>
        <translation>The row has only %1 fields. It needs the 6 columns %3.</translation>
    </message>
    <message>
        <source>%1 列目に項目があります。読み込むのは 6 列目（%2）までなので、列がずれていないか確かめてください。</source>
        <translation>Column %1 holds a field. Only the columns up to 6 (%3) are read: check that the columns have not shifted.</translation>
    </message>
    <message>
        <source>問題の行が一つもありません（空のファイルか、見出しの行だけです）。</source>
        <translation>The file has no row of a question (it is empty, or holds the row of headings alone).</translation>
    </message>
    <message>
        <source>番号 %1 の行がありません。新しい問題集には 1 から 70 までの 70 問すべてが要ります（クイズは 70 問のどれかを引きます）。</source>
        <translation>Numbers %2 have no row. A new set needs all 70 questions from 1 to 70 (the quiz picks any of them).</translation>
    </message>
    <message>
        <source>問題 %1 のファイルは読めなかったファイルです。この行の問題で置き換えます。</source>
        <translation>The file of question %1 could not be read. The question of this row replaces it.</translation>
    </message>
    <message>
        <source>書き出し先が、書き出す問題集の問題ファイルです。別の名前（例: questions.csv）にしてください。</source>
        <translation>The file to export to is a question file of the set being exported. Give it another name (for example questions.csv).</translation>
    </message>
    <message>
        <source>書き出し先は問題ファイルとして読めるファイルです。上書きすると問題が失われるので書き出しません。別の名前にしてください。</source>
        <translation>The file to export to reads as a question file. Writing over it would lose a question, so nothing is exported. Give it another name.</translation>
    </message>
    <message>
        <source>問題 %1 がありません。</source>
        <translation>Question %1 is missing.</translation>
    </message>
    <message>
        <source>ファイル「%1」は CSV ではなく、表計算ソフトのブック（.xlsx、.ods、.xls の形式）です。表計算ソフトで開き、「名前を付けて保存」で形式を「CSV UTF-8」か「CSV (コンマ区切り)」にして保存し直してください。</source>
        <translation>The file “%1” is no CSV but a spreadsheet&apos;s workbook (.xlsx, .ods or .xls). Open it in the spreadsheet and save it again with Save As, as “CSV UTF-8 (Comma delimited)” or “CSV (Comma delimited)”.</translation>
    </message>
    <message>
        <source>ファイル「%1」は UTF-16（Unicode テキスト）で保存されています。表計算ソフトで「CSV UTF-8」か「CSV (コンマ区切り)」の形式で保存し直してください。</source>
        <translation>The file “%1” is saved as UTF-16 (Unicode Text). Save it again from the spreadsheet as “CSV UTF-8 (Comma delimited)” or “CSV (Comma delimited)”.</translation>
    </message>
    <message>
        <source>ファイル「%1」の %2 行目は UTF-8 として読めません。ファイルは UTF-8 なのに、この行はシフト JIS（CP932）など別の文字コードで書かれているようです。この行を表計算ソフトで入力し直し、「CSV UTF-8」で保存し直してください。</source>
        <translation>Line %2 of the file “%1” does not read as UTF-8: the file is UTF-8, but this line seems written in another code, such as Shift JIS (CP932). Type the line again in the spreadsheet and save it again as “CSV UTF-8 (Comma delimited)”.</translation>
    </message>
    <message>
        <source>ファイル「%1」の %2 行目は UTF-8 で書かれているようですが、ほかの行はシフト JIS（CP932）です。この行を表計算ソフトで入力し直し、ファイル全体を一つの形式で保存し直してください。</source>
        <translation>Line %2 of the file “%1” seems written in UTF-8, but the other lines are Shift JIS (CP932). Type the line again in the spreadsheet and save the whole file again in one format.</translation>
    </message>
    <message>
        <source>ファイル「%1」の %2 行目に、UTF-8 としてもシフト JIS（CP932）としても読めないバイトがあります。</source>
        <translation>Line %2 of the file “%1” holds bytes that read neither as UTF-8 nor as Shift JIS (CP932).</translation>
    </message>
    <message>
        <source>ファイル「%1」の %2 行目に NUL 文字（U+0000）があります。テキストには入らない文字なので、消してから保存し直してください。</source>
        <translation>Line %2 of the file “%1” holds a NUL character (U+0000), which no text holds. Delete it and save the file again.</translation>
    </message>
    <message>
        <source>ファイル「%1」の %2 行目で、引用符「&quot;」の使い方が CSV の決まりに合いません。引用符で囲んだ項目は閉じる引用符のすぐ後が区切りか行の終わりで、項目の中の引用符は「&quot;&quot;」と二つ重ねます。</source>
        <translation>On line %2 of the file “%1”, a quote (&quot;) is used against the rules of CSV. A quoted field ends with its closing quote right before a separator or the end of the line, and a quote inside it is doubled (&quot;&quot;).</translation>
    </message>
    <message>
        <source>ファイル「%1」の %2 行目で開いた引用符「&quot;」が閉じないまま %3 行目まで続いています。この行に閉じ忘れた引用符がないか確かめてください。引用符で囲んだ項目は閉じる引用符のすぐ後が区切りか行の終わりで、項目の中の引用符は「&quot;&quot;」と二つ重ねます。</source>
        <translation>A quote (&quot;) opened on line %2 of the file “%1” runs on unclosed to line %3. Look for a quote left open on that line. A quoted field ends with its closing quote right before a separator or the end of the line, and a quote inside it is doubled (&quot;&quot;).</translation>
    </message>
    <message>
        <source>ファイル「%1」の %2 行目で開いた引用符「&quot;」が、ファイルの終わりまで閉じていません。閉じ忘れた引用符がないか確かめてください。</source>
        <translation>A quote (&quot;) opened on line %2 of the file “%1” is still open at the end of the file. Look for a quote left open.</translation>
    </message>
    <message>
        <source>ファイル「%1」の %2 行目の項目が %3 個を超えています。表計算ソフトの列の数より多く、表の CSV ではありません。</source>
        <translation>Line %2 of the file “%1” has more than %3 fields: more than a spreadsheet has columns, so it is no CSV of a table.</translation>
    </message>
    <message>
        <source>ファイル「%1」が見つかりません。</source>
        <translation>The file “%1” is not there.</translation>
    </message>
    <message>
        <source>ファイル「%1」を開けません。その名前で置かれているのは%2です。</source>
        <translation>The file “%1” cannot be opened: what stands at that name is %3.</translation>
    </message>
    <message>
        <source>ファイル「%1」は %2 番目の項目の前で終わっています。</source>
        <translation>The file “%1” ends before field %2.</translation>
    </message>
    <message>
        <source>ファイル「%1」の %2 行目で始まる引用符「&quot;」が閉じられないまま、ファイルが終わっています。</source>
        <translation>A quote (&quot;) opened on line %2 of the file “%1” is never closed: the file ends first.</translation>
    </message>
    <message>
        <source>ファイル「%1」の %2 行目に NUL バイト（0x00）があります。Shift-JIS（コードページ 932）のテキストではないようです。UTF-16（Unicode）で保存されていませんか。</source>
        <translation>Line %2 of the file “%1” holds a NUL byte (0x00): the file is no Shift-JIS (code page 932) text. Was it saved as UTF-16 (Unicode)?</translation>
    </message>
    <message>
        <source>ファイル「%1」の %2 行目から始まる %3 番目の項目が長すぎます（%4 バイトまで）。引用符「&quot;」の閉じ忘れや区切りのコンマの抜けがないか確かめてください。</source>
        <translation>Field %3 of the file “%1”, from line %2, is too long (at most %4 bytes). Look for a quote (&quot;) left open or a comma missing between fields.</translation>
    </message>
    <message>
        <source>ファイル「%1」の %2 行目は UTF-8 で書かれているようです。Shift-JIS（コードページ 932）で保存してください。</source>
        <translation>Line %2 of the file “%1” seems to be written in UTF-8. Save it in Shift-JIS (code page 932).</translation>
    </message>
    <message>
        <source>ファイル「%1」の %2 行目の問題番号「%3」が大きすぎます（-32768 から 32767 まで）。</source>
        <translation>The question number “%3” on line %2 of the file “%1” is too large (-32768 to 32767).</translation>
    </message>
    <message>
        <source>ファイル「%1」が見つかりません。%2</source>
        <translation>The file “%1” is not there: %r.</translation>
    </message>
    <message>
        <source>ファイル「%1」を開けません。%2</source>
        <translation>The file “%1” cannot be opened: %r.</translation>
    </message>
    <message>
        <source>ファイル「%1」を読み取る途中で失敗しました。%2</source>
        <translation>Reading the file “%1” failed part way: %r.</translation>
    </message>
    <message>
        <source>ファイル「%1」を保存できません。%2どのファイルも元のままです。</source>
        <translation>The file “%1” cannot be saved: %r. Every file is as it was.</translation>
    </message>
    <message>
        <source>ファイル「%1」を保存できません。%2置き換えたファイルは元に戻しました。どのファイルも元のままです。</source>
        <translation>The file “%1” cannot be saved: %r. The files replaced before it were put back: every file is as it was.</translation>
    </message>
    <message>
        <source>フォルダー「%1」を作れません。%2</source>
        <translation>The folder “%1” cannot be made: %r.</translation>
    </message>
    <message>
        <source>フォルダー「%1」を作りましたが、ディスクに書き込めません。%2</source>
        <translation>The folder “%1” was made, but it cannot be written to the disk: %r.</translation>
    </message>
    <message>
        <source>フォルダー「%1」の変更をディスクに書き込めません。%2ファイルはどれも新しい内容に置き換えましたが、電源が切れると元に戻るものがあるかもしれません。</source>
        <translation>The changes to the folder “%1” cannot be written to the disk: %r. Every file was replaced with its new content, but after a power cut some may be as they were.</translation>
    </message>
    <message>
        <source>ファイル「%1」を保存できません。%2置き換えたファイルを元に戻せませんでした。新しい内容のファイル: %3。元のままのファイル: %4。</source>
        <translation>The file “%1” cannot be saved: %r. The files replaced before it could not be put back. Files with their new content: %5. Files as they were: %6.</translation>
    </message>
    <message>
        <source>ファイル「%1」を保存できません。その名前で置かれているのは「%2」へのシンボリックリンクです。セットのフォルダーの外を書き換えないよう、リンクを通しては保存しません。どのファイルも元のままです。</source>
        <translation>The file “%1” cannot be saved: what stands at that name is a symbolic link to “%2”. Nothing is saved through a link, so that nothing outside the set&apos;s folder changes. Every file is as it was.</translation>
    </message>
    <message>
        <source>ファイル「%1」を保存できません。その名前で置かれているのはリンク（リパースポイント）です。セットのフォルダーの外を書き換えないよう、リンクを通しては保存しません。どのファイルも元のままです。</source>
        <translation>The file “%1” cannot be saved: what stands at that name is a link (a reparse point). Nothing is saved through a link, so that nothing outside the set&apos;s folder changes. Every file is as it was.</translation>
    </message>
    <message>
        <source>ファイル「%1」を保存できません。その名前で置かれているのはファイルではありません。どのファイルも元のままです。</source>
        <translation>The file “%1” cannot be saved: what stands at that name is no file. Every file is as it was.</translation>
    </message>
    <message>
        <source>ファイル「%1」を保存できません。書き換えが禁止されたファイルです（変更不可か追記のみの属性）。どのファイルも元のままです。</source>
        <translation>The file “%1” cannot be saved: it is marked so that it may not be changed (immutable or append-only). Every file is as it was.</translation>
    </message>
    <message>
        <source>ファイル「%1」を保存できません。読み取り専用のファイルです。どのファイルも元のままです。</source>
        <translation>The file “%1” cannot be saved: it is read-only. Every file is as it was.</translation>
    </message>
    <message>
        <source>フォルダー「%1」を作れません。「%2」はフォルダーではなくファイルです。</source>
        <translation>The folder “%1” cannot be made: “%2” is a file, not a folder.</translation>
    </message>
    <message>
        <source>フォルダー「%1」が見つかりません。</source>
        <translation>The folder “%1” is not there.</translation>
    </message>
    <message>
        <source>問題 %1 を保存できません。%2 番目の項目（%3）に二重引用符「&quot;」があります。問題ファイルの項目には書けません。</source>
        <translation>Question %1 cannot be saved: field %2 (%4) holds a double quote (&quot;), which a question file cannot hold.</translation>
    </message>
    <message>
        <source>問題 %1 を保存できません。%2 番目の項目（%3）に、シフト JIS（CP932）にない文字があります: %5。</source>
        <translation>Question %1 cannot be saved: field %2 (%4) holds characters that Shift JIS (CP932) lacks: %5.</translation>
    </message>
    <message>
        <source>ファイル「%1」を読めません。</source>
        <translation>The file “%1” cannot be read.</translation>
    </message>
    <message>
        <source>ファイル「%1」を保存できません。元のファイルを読めないため、控えを作れません。%2どのファイルも元のままです。</source>
        <translation>The file “%1” cannot be saved: the file it replaces cannot be read to keep a copy of it (%r). Every file is as it was.</translation>
    </message>
    <message>
        <source>ファイル「%1」は %2 バイトあり、大きすぎます。読み込めるのは %3 バイトまでです。</source>
        <translation>The file “%1” is too large: it holds %2 bytes, and at most %3 are read.</translation>
    </message>
    <message>
        <source>ファイル「%1」は %2 バイトを超えていて、大きすぎます。読み込めるのは %2 バイトまでです。</source>
        <translation>The file “%1” is too large: it holds more than %2 bytes, the most that is read.</translation>
    </message>
    <message>
        <source>ファイル「%1」は UTF-8 で保存されていて、クイズはこのままでは読めません。保存すると Shift-JIS（コードページ 932）で書きます。</source>
        <translation>The file “%1” is saved in UTF-8, which the quiz cannot read as it is. Save writes it in Shift-JIS (code page 932).</translation>
    </message>
    <message>
        <source>ファイル「%1」には項目が %2 つしかなく（%3がありません）、クイズはこのままでは読めません。保存すると 6 つの項目をそろえて書きます。</source>
        <translation>The file “%1” holds only %2 of the 6 fields (%4 missing), which the quiz cannot read as it is. Save writes all 6.</translation>
    </message>
    <message>
        <source>「%f」がファイルにありません。入力してから保存してください。</source>
        <translation>%f is not in the file. Fill it in before saving.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>

<context>
    <name>tamvesio::Prompts</name>
    <message>
        <source>（ほか %1 件。「詳細」にすべてあります）</source>
        <translation>(%1 more; all of them are under “Show Details”)</translation>
    </message>
    <message>
        <source>このほかに %1 件の問題があります（一覧にはありません）。</source>
        <translation>There are %1 more problems, not in the list.</translation>
    </message>
    <message>
        <source>保存されていない変更</source>
        <translation>Unsaved Changes</translation>
    </message>
    <message>
        <source>問題集への変更が保存されていません。</source>
        <translation>The changes to the question set are not saved.</translation>
    </message>
    <message>
        <source>閉じる前に保存しますか？ 破棄すると、変更は失われます。</source>
        <translation>Save them before closing? If you discard them, they are lost.</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>破棄(&amp;D)</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ほかのプログラムによる変更</source>
        <translation>Changed by Another Program</translation>
    </message>
    <message>
        <source>次のファイルは、このエディタで読んだ後に、ほかのプログラムで変更されています:
%1</source>
        <translation>These files were changed by another program after the editor read them:
%1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>上書きすると、ほかのプログラムによる変更は失われます。上書きして保存しますか？</source>
        <translation>Saving over them loses the other program’s changes. Save over them?</translation>
    </message>
    <message>
        <source>上書き保存(&amp;O)</source>
        <translation>Save &amp;Over Them</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>保存できません</source>
        <translation>Cannot Save</translation>
    </message>
    <message>
        <source>エラーのある問題があるので、保存しませんでした。ファイルは何も書き換えていません。</source>
        <translation>Some questions have errors, so nothing was saved. No file was changed.</translation>
    </message>
    <message>
        <source>次のセルを直してから保存してください:
%1</source>
        <translation>Correct these cells, then save:
%1</translation>
    </message>
    <message>
        <source>読み込み</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>読み込めません</source>
        <translation>Cannot Import</translation>
    </message>
    <message>
        <source>「%1」を読み込めません。問題集は何も変えていません。</source>
        <translation>“%1” cannot be imported. The set is unchanged.</translation>
    </message>
    <message>
        <source>「%1」の問題は、今の問題集と同じです。変わる問題はありません。</source>
        <translation>The questions in “%1” are the same as in the set. No question changes.</translation>
    </message>
    <message>
        <source>読めなかったファイルの置き換え</source>
        <translation>Replacing files that could not be read</translation>
    </message>
    <message>
        <source>次のファイルは読めなかったファイルです。保存すると、入力した問題で置き換えます:
%1</source>
        <translation>These files could not be read. Saving replaces them with the questions typed in:
%1</translation>
    </message>
    <message>
        <source>今の中身は失われます。置き換えて保存しますか？</source>
        <translation>What they hold now will be lost. Replace them and save?</translation>
    </message>
    <message>
        <source>置き換えて保存(&amp;R)</source>
        <translation>&amp;Replace and Save</translation>
    </message>
    <message>
        <source>新しい問題集を保存しました</source>
        <translation>New set saved</translation>
    </message>
    <message>
        <source>新しい問題集を「%1」に保存しました。</source>
        <translation>The new set was saved in “%1”.</translation>
    </message>
    <message>
        <source>クイズは question という名前のフォルダーの問題を読みます。このフォルダーを question という名前のフォルダーに入れてから、その外側のフォルダーでクイズを始めてください。</source>
        <translation>The quiz reads the questions in a folder named question. Put this folder into one named question, then start the quiz in the folder outside it.</translation>
    </message>
    <message>
        <source>この問題集でクイズをするには、「%1」でクイズを始めてください。</source>
        <translation>To use this set, start the quiz in “%1”.</translation>
    </message>
    <message>
        <source>書き出せません</source>
        <translation>Cannot export</translation>
    </message>
    <message>
        <source>「%1」に書き出しませんでした。次の問題を直してから書き出してください。</source>
        <translation>Nothing was written to “%1”. Mend these problems, then export again.</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>「%1」には、すでに問題ファイルがあります。</source>
        <translation>“%1” already holds question files.</translation>
    </message>
    <message>
        <source>この問題集で置き換えると、そのフォルダーの問題は失われます。置き換えますか？</source>
        <translation>Replacing them with this set loses the questions in that folder. Replace them?</translation>
    </message>
    <message>
        <source>置き換える(&amp;R)</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>「%1」には保存できません。何も書いていません。</source>
        <translation>The set cannot be saved in “%1”. Nothing was written.</translation>
    </message>
    <message numerus="yes">
        <source>この問題集には読めなかった問題が %n 問あります。ほかのフォルダーに保存すると、その番号のファイルが欠けるか、そのフォルダーの同じ番号のファイルが残ります。その行に問題を入力してから保存してください。</source>
        <translation>
            <numerusform>%n question of this set could not be read. Saved in another folder, its file would be missing there, or that folder's file of it would stay. Type a question into its row, then save.</numerusform>
            <numerusform>%n questions of this set could not be read. Saved in another folder, their files would be missing there, or that folder's files of them would stay. Type a question into their rows, then save.</numerusform>
        </translation>
    </message>
    <message>
        <source>予期しないエラー</source>
        <translation>Unexpected Error</translation>
    </message>
    <message>
        <source>予期しないエラーが起きたため、いまの操作は途中で止まりました。</source>
        <translation>An unexpected error stopped what was being done before it was finished.</translation>
    </message>
    <message>
        <source>問題集は、保存していない変更も含めて、このウィンドウにそのまま残っています。保存できます。</source>
        <translation>The set is still in this window, unsaved changes included. It can be saved.</translation>
    </message>
</context>
<context>
    <name>tamvesio::QuestionTableModel</name>
    <message>
        <source>番号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>問題文</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>前の英文</source>
        <translation>Before the box</translation>
    </message>
    <message>
        <source>後の英文</source>
        <translation>After the box</translation>
    </message>
    <message>
        <source>答え</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>表示する正解</source>
        <translation>Shown answer</translation>
    </message>
    <message>
        <source>エラーと警告</source>
        <translation>Errors and warnings</translation>
    </message>
    <message>
        <source>%1 番</source>
        <translation>Question %1</translation>
    </message>
    <message>
        <source>%1 番の%2</source>
        <translation>Question %1, %2</translation>
    </message>
    <message>
        <source>エラー: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>警告: %1</source>
        <translation>Warning: %1</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>（空）</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>%1（ほか %2 件）</source>
        <translation>%1 (and %2 more)</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1の変更</source>
        <translation>Change to %1</translation>
    </message>
    <message>
        <source>エラー（%1）: %2</source>
        <translation>Error (%1): %2</translation>
    </message>
    <message>
        <source>警告（%1）: %2</source>
        <translation>Warning (%1): %2</translation>
    </message>
    <message>
        <source>読み取り専用</source>
        <translation>read-only</translation>
    </message>
</context>
<context>
    <name>tamvesio::QuestionTableView</name>
    <message>
        <source>問題の表</source>
        <translation>Table of questions</translation>
    </message>
    <message>
        <source>切り取り</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>セルの削除</source>
        <translation>Deleting cells</translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation>Paste</translation>
    </message>
</context>
</TS>
