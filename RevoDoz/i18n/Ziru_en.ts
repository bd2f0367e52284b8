<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AboutInfo</name>
    <message>
        <source>Version %1</source>
        <extracomment>About window. The placeholder is the version number, e.g. 0.1.0.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt %1, under the GNU Lesser General Public License, version 3.
QCoro, under the MIT License.
ICU, under the Unicode License.</source>
        <extracomment>About window: the libraries and their licences. The placeholder is Qt&apos;s version number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlertDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppearancePicker</name>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ByDateNotice</name>
    <message>
        <source>Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month folders are on, so rules are paused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using month folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files are put in folders like 2026-11, so rules are paused. In Settings, change “Organise files by” to “Your rules” to use rules.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataNoticeBar</name>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterField</name>
    <message>
        <source>Clear filter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderChoiceRow</name>
    <message>
        <source>No access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderRow</name>
    <message>
        <source>Folder not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can’t open this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the folder in the file manager, where its permissions can be changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FoldersStep</name>
    <message>
        <source>Which folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>should we watch?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Startup Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <extracomment>The switch in Settings › General that turns automatic update checks on.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <extracomment>Button in Settings and the app menu.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Welcome Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Default Rules…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the default rules?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your own rules will be removed. Your files aren’t affected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Default Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Now</source>
        <extracomment>Leaves Open at login off, so the app can be moved first.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn On Anyway</source>
        <extracomment>Turns Open at login on from where the app is now.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupHeaderLine</name>
    <message>
        <source>Move this group to the Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect all in group (Shift+Space)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all in group (Shift+Space)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryFactsStrip</name>
    <message>
        <source>This week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most common</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History kept for</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryFileLine</name>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryNoResults</name>
    <message>
        <source>Check the spelling, or search for part of the name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryRowView</name>
    <message>
        <source>Shows the files in this tidy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryScreen</name>
    <message>
        <source>Find a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Last Ziru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the most recent tidy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the most recent tidy (Ctrl+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tidies yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveLoginItemService</name>
    <message>
        <source>The program&apos;s location can&apos;t be written into a start-up entry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t create the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Last Tidy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Main menu on the Rules screen. The placeholder is the rule edit, e.g. Delete Rule.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Main menu on the Rules screen. The placeholder is the rule edit, e.g. Duplicate Rule.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <extracomment>Button in Settings and the app menu.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoticeBanner</name>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingFooter</name>
    <message>
        <source>Get Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue Without Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip for Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingWindow</name>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionalSettingsWindow</name>
    <message>
        <source>Keep it this way?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Want %1 to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keep it this way?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These are all optional. You can change them in Settings any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziru automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify after an automatic tidy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A banner with an “Undo” button</source>
        <extracomment>Reuse the translated button label verbatim.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So your Desktop stays tidy after a restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelIllustration</name>
    <message>
        <source>9:41</source>
        <extracomment>Clock in the drawing of the panel.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanRow</name>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopupButtons</name>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Review (Ctrl+R)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopupConfirmation</name>
    <message>
        <source>They go to the Trash. “Undo” puts them back.</source>
        <extracomment>Reuse the translated button label verbatim.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopupFooter</name>
    <message>
        <source>Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopupModeSwitch</name>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask first shows new files in Review. Automatic tidies them for you, and you can undo.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopupStrip</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopupView</name>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewStep</name>
    <message>
        <source>Looking for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>loose files…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your folders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already tidy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here’s what would move.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewActionBar</name>
    <message>
        <source>Nothing selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewAllTidy</name>
    <message>
        <source>All tidy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing loose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last tidy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Last Ziru</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewBlocked</name>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewFolderClear</name>
    <message>
        <source>Nothing loose here. Other folders have files waiting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All Folders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewHeader</name>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewLoading</name>
    <message>
        <source>Looking for loose files…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewNoMatches</name>
    <message>
        <source>Clear Filter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewScreen</name>
    <message>
        <source>Filter files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for new files (Ctrl+R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand All Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse All Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Last Ziru</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewToast</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleDeletedToastView</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleDestinationChoice</name>
    <message>
        <source>Inside the watched folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder inside the watched folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not needed for Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleEditorSheet</name>
    <message>
        <source>Files that match go to the folder you pick, or to the Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Old installers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add types, like pdf, docx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separate with commas or spaces. Capitals don’t matter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name starts with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start of the name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add names, like Screenshot, Invoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start of the name. Separate with commas. Capitals don’t matter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshots in other languages are caught too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both must match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Either one is enough</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file needs a matching type or a matching name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file needs a matching type and a matching name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only if</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>older than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days old</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your files aren’t affected. Files it matched will be sorted by type.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleMenu</name>
    <message>
        <source>Move to Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleMoreButton</name>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleRow</name>
    <message>
        <source>Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs a newer version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RulesEmptyState</name>
    <message>
        <source>No rules yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without rules, files are sorted by type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Default Rules</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RulesScreen</name>
    <message>
        <source>Filter rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Rule (Ctrl+N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShowMoreLine</name>
    <message>
        <source>Show Fewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show %L1 More</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SortingSection</name>
    <message>
        <source>Sorting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organise files by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group by month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files no rule matches go to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Name…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder inside each watched folder. Leave the name empty to keep these files where they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <source>Busy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SuccessStep</name>
    <message>
        <source>Changed your mind?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo This Ziru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files were moved or deleted since, so there was nothing to put back.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TidyNotifier</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show History</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TidyingSection</name>
    <message>
        <source>Tidying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When new files arrive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask first shows new files in Review. Automatic tidies them for you, and you can undo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait before tidying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New files are left alone for this long, so downloads can finish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify after an automatic tidy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn On…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TokenChip</name>
    <message>
        <source>Remove %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Screen reader name of a token of a rule: the token (a file type or name start), then what it is, like &quot;pdf, file type&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes %1 from this rule</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrashQuestion</name>
    <message>
        <source>They go to the Trash. “Undo” puts them back.</source>
        <extracomment>Message of the question before files go to the Trash. Reuse the translated button label verbatim.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <extracomment>Button in Settings and the app menu.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnmatchedRow</name>
    <message>
        <source>Everything else</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Software Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewTexts</name>
    <message numerus="yes">
        <source>Moved %Ln files to the Trash</source>
        <extracomment>History row title. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Moved %Ln file to the Trash</numerusform>
            <numerusform>Moved %Ln files to the Trash</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tidied %Ln files automatically</source>
        <extracomment>History row title. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Tidied %Ln file automatically</numerusform>
            <numerusform>Tidied %Ln files automatically</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %Ln files</source>
        <extracomment>History row title. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Moved %Ln file</numerusform>
            <numerusform>Moved %Ln files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put these %Ln files back</source>
        <extracomment>Tooltip of Undo. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Put %Ln file back</numerusform>
            <numerusform>Put these %Ln files back</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were moved or deleted since. “Undo” puts the other %1 back.</source>
        <extracomment>Tooltip of a partial Undo. Plural by the first number (files that are gone); the second is how many can be put back. Reuse the translated button label verbatim.</extracomment>
        <translation>
            <numerusform>%Ln file was moved or deleted since. “Undo” puts the other %1 back.</numerusform>
            <numerusform>%Ln files were moved or deleted since. “Undo” puts the other %1 back.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Show All %Ln</source>
        <extracomment>Button under the first 20 files of a tidy. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Show All %Ln</numerusform>
            <numerusform>Show All %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln loose files.</source>
        <extracomment>First line of the first-run plan headline. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>%Ln loose file.</numerusform>
            <numerusform>%Ln loose files.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files tidied.</source>
        <extracomment>First line of the first-run success headline. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>%Ln file tidied.</numerusform>
            <numerusform>%Ln files tidied.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files are waiting.</source>
        <extracomment>Title of the question when Automatic is switched on with files waiting. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>%Ln file is waiting.</numerusform>
            <numerusform>%Ln files are waiting.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Automatic will handle new files from now on. “Ziru Them Now” moves these now, and you can undo it. “Only New Files” leaves them in Review until you move them.</source>
        <extracomment>Body of the question when Automatic is switched on with files waiting. The number of files is not shown; it only chooses between the forms. The button names are the translations of Only New Files and Ziru Them Now / Ziru It Now. Reuse the translated button label verbatim.</extracomment>
        <translation>
            <numerusform>Automatic will handle new files from now on. “Ziru It Now” moves this one now, and you can undo it. “Only New Files” leaves it in Review until you move it.</numerusform>
            <numerusform>Automatic will handle new files from now on. “Ziru Them Now” moves these now, and you can undo it. “Only New Files” leaves them in Review until you move them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ziru Them Now</source>
        <extracomment>Answer: turn Automatic on and move the waiting files now. The number of files is not shown; it only chooses between Ziru It Now (one file) and Ziru Them Now.</extracomment>
        <translation>
            <numerusform>Ziru It Now</numerusform>
            <numerusform>Ziru Them Now</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Turns on Automatic and moves the waiting files now. You can undo this.</source>
        <extracomment>Screen reader hint of Ziru Them Now. The number of files is not shown; it only chooses between the forms.</extracomment>
        <translation>
            <numerusform>Turns on Automatic and moves the waiting file now. You can undo this.</numerusform>
            <numerusform>Turns on Automatic and moves the waiting files now. You can undo this.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Automatic is on. %Ln files stay in Review.</source>
        <extracomment>Screen reader announcement after Only New Files. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Automatic is on. %Ln file stays in Review.</numerusform>
            <numerusform>Automatic is on. %Ln files stay in Review.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files stay in Review.</source>
        <extracomment>Popover notice for a few seconds after Only New Files. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>%Ln file stays in Review.</numerusform>
            <numerusform>%Ln files stay in Review.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files are waiting now.</source>
        <extracomment>Later prompt, under Ziru automatically. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>%Ln file is waiting now.</numerusform>
            <numerusform>%Ln files are waiting now.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Files waiting now, %Ln files</source>
        <extracomment>Screen reader name of the radio group in the later prompt. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Files waiting now, %Ln file</numerusform>
            <numerusform>Files waiting now, %Ln files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Leave them in Review</source>
        <extracomment>Later prompt option (the default). The number of files is not shown; it only chooses between Leave it in Review (one file) and Leave them in Review.</extracomment>
        <translation>
            <numerusform>Leave it in Review</numerusform>
            <numerusform>Leave them in Review</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ziru them when I save</source>
        <extracomment>Later prompt option. The number of files is not shown; it only chooses between Ziru it when I save (one file) and Ziru them when I save.</extracomment>
        <translation>
            <numerusform>Ziru it when I save</numerusform>
            <numerusform>Ziru them when I save</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>files waiting on %1</source>
        <extracomment>Under the big number in the popup; the number is not in this text. Plural by the number of files. The placeholder lists folder names.</extracomment>
        <translation>
            <numerusform>file waiting on %1</numerusform>
            <numerusform>files waiting on %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>files waiting</source>
        <extracomment>Under the big number in the popup; the number is not in this text. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>file waiting</numerusform>
            <numerusform>files waiting</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>folders are clear: %1</source>
        <extracomment>Popup when nothing is waiting. Plural by the number of folders; the number is not in this text. The placeholder lists folder names.</extracomment>
        <translation>
            <numerusform>folder is clear: %1</numerusform>
            <numerusform>folders are clear: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln to the Trash</source>
        <extracomment>Chip in the popup: a number of files that go to the Trash.</extracomment>
        <translation>
            <numerusform>%Ln to the Trash</numerusform>
            <numerusform>%Ln to the Trash</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln min. ago</source>
        <extracomment>Fallback when the locale has no relative time data: minutes since the last tidy.</extracomment>
        <translation>
            <numerusform>%Ln min. ago</numerusform>
            <numerusform>%Ln min. ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Couldn’t move %Ln files. They’re still where they were.</source>
        <extracomment>Failure notice in the popup; says nothing was lost. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Couldn’t move %Ln file. It’s still where it was.</numerusform>
            <numerusform>Couldn’t move %Ln files. They’re still where they were.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files couldn’t be put back. They were moved or deleted since.</source>
        <extracomment>Under the Undone notice. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>%Ln file couldn’t be put back. It was moved or deleted since.</numerusform>
            <numerusform>%Ln files couldn’t be put back. They were moved or deleted since.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo last tidy, %Ln files</source>
        <extracomment>Screen reader name and tooltip of Undo. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Undo last tidy, %Ln file</numerusform>
            <numerusform>Undo last tidy, %Ln files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <extracomment>A file size. Plural by the number.</extracomment>
        <translation>
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files couldn’t be put back.</source>
        <extracomment>After an undo: files that stayed where they were. Plural by the number.</extracomment>
        <translation>
            <numerusform>%Ln file couldn’t be put back.</numerusform>
            <numerusform>%Ln files couldn’t be put back.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give %Ln “%1” %2 their own folder?</source>
        <extracomment>Headline of a suggested rule for files that start with the same word. Plural by the number of files (one: &apos;its own folder&apos;); then the word, then the kind of file, singular when there is one file, like &apos;document&apos;.</extracomment>
        <translation>
            <numerusform>Give %Ln “%1” %2 its own folder?</numerusform>
            <numerusform>Give %Ln “%1” %2 their own folder?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give %Ln %1 files their own folder?</source>
        <extracomment>Headline of a suggested rule for a file type. Plural by the number of files (one: &apos;its own folder&apos;); the second value is the file type, like STL.</extracomment>
        <translation>
            <numerusform>Give %Ln %1 file its own folder?</numerusform>
            <numerusform>Give %Ln %1 files their own folder?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln more in Rules</source>
        <extracomment>Link under a suggested rule in Review: how many other suggestions wait on the Rules screen. Plural by the number; &apos;Rules&apos; is the sidebar item, reuse its translated name.</extracomment>
        <translation>
            <numerusform>%Ln more in Rules</numerusform>
            <numerusform>%Ln more in Rules</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln %1 files named “%2”</source>
        <extracomment>A suggested rule: files of a type whose names start with a word. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>%Ln %1 file named “%2”</numerusform>
            <numerusform>%Ln %1 files named “%2”</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln %1 files</source>
        <extracomment>A suggested rule: files of a type. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>%Ln %1 file</numerusform>
            <numerusform>%Ln %1 files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln loose files</source>
        <extracomment>A watched folder&apos;s number of loose files. Plural by the number.</extracomment>
        <translation>
            <numerusform>%Ln loose file</numerusform>
            <numerusform>%Ln loose files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New files are tidied after %Ln minutes. You can undo from History.</source>
        <extracomment>Detail of the tidy-automatically choice. Plural by the number of minutes.</extracomment>
        <translation>
            <numerusform>New files are tidied after %Ln minute. You can undo from History.</numerusform>
            <numerusform>New files are tidied after %Ln minutes. You can undo from History.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <extracomment>A number of files, on its own. Plural by the number.</extracomment>
        <translation>
            <numerusform>%Ln file</numerusform>
            <numerusform>%Ln files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days</source>
        <extracomment>A number of days, on its own. Plural by the number.</extracomment>
        <translation>
            <numerusform>%Ln day</numerusform>
            <numerusform>%Ln days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders</source>
        <extracomment>A number of folders, on its own. Plural by the number.</extracomment>
        <translation>
            <numerusform>%Ln folder</numerusform>
            <numerusform>%Ln folders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <extracomment>A number of minutes, on its own. Plural by the number.</extracomment>
        <translation>
            <numerusform>%Ln minute</numerusform>
            <numerusform>%Ln minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln Files</source>
        <extracomment>Title of the Move button. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Move %Ln File</numerusform>
            <numerusform>Move %Ln Files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will go to the Trash</source>
        <extracomment>Caption under the selection summary. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>%Ln will go to the Trash</numerusform>
            <numerusform>%Ln will go to the Trash</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone. %Ln files are back where they were.</source>
        <extracomment>After Undo. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Undone. %Ln file is back where it was.</numerusform>
            <numerusform>Undone. %Ln files are back where they were.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln files waiting</source>
        <extracomment>Accessible name of the panel item. First placeholder is the app name, second the number of files (plural).</extracomment>
        <translation>
            <numerusform>%1, %Ln file waiting</numerusform>
            <numerusform>%1, %Ln files waiting</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Trash · older than %Ln days</source>
        <extracomment>Destination of a group that goes to the Trash once files are old enough. Plural by the number of days.</extracomment>
        <translation>
            <numerusform>Trash · older than %Ln day</numerusform>
            <numerusform>Trash · older than %Ln days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Trash, when older than %Ln days</source>
        <extracomment>Spoken destination of a group that goes to the Trash once files are old enough. Plural by the number of days.</extracomment>
        <translation>
            <numerusform>Trash, when older than %Ln day</numerusform>
            <numerusform>Trash, when older than %Ln days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files to tidy</source>
        <extracomment>Review headline. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>%Ln file to tidy</numerusform>
            <numerusform>%Ln files to tidy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files on your %1</source>
        <extracomment>Review headline for one folder. First placeholder is the number of files (plural), second the folder name.</extracomment>
        <translation>
            <numerusform>%Ln file on your %1</numerusform>
            <numerusform>%Ln files on your %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Going into %Ln folders and the Trash.</source>
        <extracomment>Review subhead. Plural by the number of folders.</extracomment>
        <translation>
            <numerusform>Going into %Ln folder and the Trash.</numerusform>
            <numerusform>Going into %Ln folders and the Trash.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Going into %Ln folders.</source>
        <extracomment>Review subhead. Plural by the number of folders.</extracomment>
        <translation>
            <numerusform>Going into %Ln folder.</numerusform>
            <numerusform>Going into %Ln folders.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %Ln files.</source>
        <extracomment>Toast after a move. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Moved %Ln file.</numerusform>
            <numerusform>Moved %Ln files.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln couldn’t be moved and are still where they were.</source>
        <extracomment>Second sentence of the toast. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>%Ln couldn’t be moved and is still where it was.</numerusform>
            <numerusform>%Ln couldn’t be moved and are still where they were.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln files from %1 to the Trash?</source>
        <extracomment>Question before a group goes to the Trash. First placeholder is the number of files (plural), second the group name, like Screenshots.</extracomment>
        <translation>
            <numerusform>Move %Ln file from %1 to the Trash?</numerusform>
            <numerusform>Move %Ln files from %1 to the Trash?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln files to the Trash?</source>
        <extracomment>Question before files go to the Trash. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Move %Ln file to the Trash?</numerusform>
            <numerusform>Move %Ln files to the Trash?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Couldn’t move %Ln files.</source>
        <extracomment>Failure notice. Plural by the number of files.</extracomment>
        <translation>
            <numerusform>Couldn’t move %Ln file.</numerusform>
            <numerusform>Couldn’t move %Ln files.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only New Files</source>
        <extracomment>Answer: Automatic handles only files that arrive from now on; the waiting files stay in Review.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns on Automatic. Files already waiting stay in Review.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic is on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still on Ask first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files waiting now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left files stay in Review until you move them. A tidy can be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A number, then the name of a group of files, like 9 Screenshots.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from %2, %3, moves to %4</source>
        <extracomment>Screen reader label of a group header when another group has the same name: the name, the watched folder its files come from, the count, then where it goes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, moves to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All from %1</source>
        <extracomment>History row detail; the placeholder is a folder name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <extracomment>History row detail: a count of files and the folder they came from.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You approved the move first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You approved the move first · %1</source>
        <extracomment>History row detail: they were reviewed first, then where the files came from.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>Screen reader text for a History row: what happened, then when.
----------
A date, then a time.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2, %3</source>
        <extracomment>Screen reader text for a History row: what happened, when, then where the files came from.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undone %1 of %2</source>
        <extracomment>History row: how many of the files an Undo put back.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1 of %2</source>
        <extracomment>Undo button when only some files can be put back: how many of how many.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Button on a suggested rule that was just added: removes the rule again.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code &amp; Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn’t be moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tidy has moved a file called “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When %1 moves files, you’ll see them here, with a way to undo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can undo a tidy while its files are still where %1 put them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can’t see your %2, so files there aren’t listed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic tidying is paused because history can’t be saved, so you couldn’t undo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic tidying is paused because your earlier %1 data wasn’t fully imported. %1 will try again next time it opens. Your files aren’t affected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic tidying is paused because your rules couldn’t be read. Choose “Open Rules” to edit or restore them and turn it back on.</source>
        <extracomment>Reuse the translated button label verbatim.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system didn’t allow it. Check that you’re allowed to change this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That folder isn’t available. Reconnect the drive or choose another folder in “Rules”.</source>
        <extracomment>Reuse the translated button label verbatim.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name is too long for that folder. Shorten the name and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It had already been moved or deleted, so there was nothing to move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It may be open in another app. Close it and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It changed after %1 found it, so it was left where it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong, and the file wasn’t moved. Try again, or open History for details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn’t move “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens Review. Nothing moves until you say so.</source>
        <extracomment>Screen reader hint of Review All and of the link to all folders on the first-run preview.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tidies loose files on your Desktop and in Downloads into neat folders. You see every move first, and you can undo any of them.</source>
        <extracomment>First-run welcome. The value is the app name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next, %1 checks that it can open these folders. It only reads file names and types, and never uploads anything.</source>
        <extracomment>First-run folder choice, under the headline. The value is the app name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If %1 can’t open a folder, nothing is lost. Fixing the folder’s permissions in your file manager is enough.</source>
        <extracomment>Note under the folders of the first-run window. The value is the app name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installers, PDFs and zips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshots and quick saves pile up here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has moved yet. Untick anything that should stay, or open Review to see every folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has moved yet. Untick anything that should stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1 more ·</source>
        <extracomment>Before the link to all folders on the first-run plan: how many destination folders are not shown. One wording for every number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all %1 folders</source>
        <extracomment>Link on the first-run plan, shown with more than six destination folders; the number counts them all.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all %1 folders in Review</source>
        <extracomment>Screen reader label of the link to all folders on the first-run plan.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can’t see</source>
        <extracomment>First line of the first-run headline when no watched folder can be read; the second reads &apos;your folders.&apos;. The value is the app name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 couldn’t read these folders, so nothing was moved. Fixing the folders’ permissions is enough, any time.</source>
        <extracomment>First-run preview when no watched folder can be read. The value is the app name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can’t read your folders.</source>
        <extracomment>Banner on the first-run preview when no watched folder can be read. The value is the app name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is loose right now. %1 will show it here.</source>
        <extracomment>First-run preview when nothing is loose. The value is the app name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can undo this from the panel or with Ctrl+Z. Files go back where they were.</source>
        <extracomment>First-run success, when the app has an icon in the panel.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can undo this in History or with Ctrl+Z. Files go back where they were.</source>
        <extracomment>First-run success, when the desktop shows no tray icons.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lives in the panel, at the edge of your screen.</source>
        <extracomment>Under the panel drawing of the first-run success. The value is the app name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps working when its window is closed. Open it again from your applications.</source>
        <extracomment>First-run success, when the desktop shows no tray icons. The value is the app name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <extracomment>Screen reader label of the first-run step dots: the step&apos;s position, then the number of steps.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All tidy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking your folders for loose files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 isn’t watching your folders. New files stay where they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up %1 to start tidying.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is waiting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more</source>
        <extracomment>Screen reader: how many more files there are beyond the named groups.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>popup hero</comment>
        <extracomment>Screen reader text for the popup hero: the number, then what it counts, like 36 files waiting on Desktop.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Screen reader text for the popup hero: the sentence, then the biggest groups.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume Watching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish Setting Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>Primary button in the popup when no file is ticked.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can’t see your %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>Under the last tidy in the popup: when it happened, then how many folders were used.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo last tidy, %1 of %2 can be put back</source>
        <extracomment>Screen reader name and tooltip of a partial Undo. Placeholder 1 is how many can be put back, 2 the total with its noun.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero bytes</source>
        <extracomment>A file of no bytes, spelled out.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, from %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The two example file names of a suggested rule.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect all in group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all in group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of %1 selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today at %1</source>
        <extracomment>A time today.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday at %1</source>
        <extracomment>A time yesterday.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You decide what moves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New files in %1 show up here. You decide what moves.</source>
        <extracomment>The value is the watched folders as a list, like Desktop and Downloads.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can’t open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your %1.</source>
        <extracomment>Second line of the title; the value is a list of folder names.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 isn’t allowed to read %2. Check the folder’s permissions in your file manager. Your files are untouched.</source>
        <extracomment>First value the application&apos;s name, second a list of folder names.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It may have been moved, renamed or ejected. Check that it still exists, or stop watching it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Watching %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files match “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stays in the panel after you close this window.</source>
        <extracomment>First run only, after Review All. Teaches where the app lives.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stays in the panel. Click its icon any time to check for new files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps watching after you close this window.</source>
        <extracomment>First run only, after Review All, on a desktop without a panel icon.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps watching after you close this window. Open it again any time to check for new files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for loose files…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Going to the Trash. You can undo this.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing moves until you say so.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That’s a lot of files. Check a group or two before you move them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic tidying is off for these files until you move them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic tidying is paused, so these files stay where they are until you move them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose which folders %1 watches and how it tidies them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is running from a temporary copy, such as an AppImage’s, which won’t be there later.</source>
        <extracomment>Open at login from an AppImage or another copy that is gone once it quits. The placeholder is the app&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 isn’t installed on this computer.</source>
        <extracomment>Open at login from a program that is not installed. The placeholder is the app&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To open at login, it needs to stay in one place. Quit %1, install it or move it to a folder where it can stay, and open it from there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To install updates, install %1 on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New versions come with your system’s software updates, so %1 doesn’t check for them itself.</source>
        <extracomment>Why there is no automatic check; the placeholder is the application&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A check asks %1 for the newest version. Nothing about your files is sent.</source>
        <extracomment>The placeholder is the host name of the update server.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications are off for %1 in your desktop’s settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn’t change this. Try again, or add %1 to your desktop’s startup programs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for your approval in your desktop’s settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every file goes into a month folder, like 2026-11. Your rules aren’t used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your rules decide where each file goes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not used with month folders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example: Screenshots › %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave them alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop watching %1</source>
        <extracomment>Tooltip and accessible name of the button that removes a watched folder. The placeholder is its name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Want %1 to keep it this way?</source>
        <extracomment>Headline of the optional settings window. The placeholder is the app&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 blocked</source>
        <extracomment>Status when one watched folder may not be read; the placeholder is its name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused. New files aren’t checked until you resume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can’t see your %2. Click “Fix…” to show it in the file manager.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can’t see your folders. Click “Fix…” to show them in the file manager.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: Watching, Automatic mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: Watching, Ask first mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: %1 blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: No access to your folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folders are watched. Add one in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watching %1. New files are tidied automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watching %1. New files wait in Review.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Watching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix Folder Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Would go to %2.</source>
        <extracomment>Screen reader text of a suggested rule: its title, then where its files would go (a folder path).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Want a folder for these too?</source>
        <extracomment>Label above the suggested rules on the first-run preview.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggested for you</source>
        <extracomment>Header of the suggested rules at the top of the Rules screen.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start with one of these</source>
        <extracomment>Above the suggested rules when there are no rules yet.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggested rule</source>
        <extracomment>Screen reader label of the suggested rule card.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From your first tidy</source>
        <extracomment>Second line of a suggested rule kept from the first-run window, instead of example file names.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Rule</source>
        <extracomment>Button on Review&apos;s suggested rule: adds the rule at once. Nothing moves.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button of a suggested rule that adds the rule at once.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Button of a suggested rule that was added; takes the rule away again.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds a rule. Nothing moves until you say so.</source>
        <extracomment>Screen reader hint of Add on a suggested rule.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize…</source>
        <extracomment>Button on a suggested rule: opens the rule editor, so it ends in an ellipsis.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More options</source>
        <extracomment>Tooltip and screen reader label of the x menu on a suggested rule.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Now</source>
        <extracomment>Menu item on a suggested rule: hides it for a week.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule added. Nothing has moved yet.</source>
        <extracomment>Announced by the screen reader after a suggested rule was added; also the headline of the card after Add.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule removed.</source>
        <extracomment>Announced by the screen reader after an added suggested rule was removed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Got it. We’ll ask again in a week.</source>
        <extracomment>Screen reader announcement after Not Now on a suggested rule.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Got it. You won’t see this suggestion again.</source>
        <extracomment>Screen reader announcement after Don&apos;t Suggest This Again on a suggested rule.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>document</source>
        <extracomment>Singular kind of file in the rule suggestion.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>photo</source>
        <extracomment>Singular kind of file in the rule suggestion, like &apos;Give 1 IMG photo its own folder?&apos;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>video</source>
        <extracomment>Singular kind of file in the rule suggestion.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audio file</source>
        <extracomment>Singular kind of file in the rule suggestion.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>archive</source>
        <extracomment>Singular kind of file in the rule suggestion.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>installer</source>
        <extracomment>Singular kind of file in the rule suggestion.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>Singular kind of file in the rule suggestion, when nothing more specific fits.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1…</source>
        <extracomment>One example file name of a suggested rule that covers more files.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2…</source>
        <extracomment>The first two example file names of a suggested rule that covers more files.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 › %2</source>
        <extracomment>A folder path: the watched folder, then the new folder inside it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>Spoken path of a folder: the new folder, then the watched folder it is in.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added. They’ll go to %1.</source>
        <extracomment>Second line of a suggested rule after Add; the value is a folder path like &apos;Downloads › Invoice documents&apos;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would go to %1</source>
        <extracomment>Second line of a suggested rule before Add; the value is a folder path like &apos;Downloads › Invoice documents&apos;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, rule added. They’ll go to %2.</source>
        <extracomment>Screen reader label of a suggested rule after Add: its title, then where its files will go (a spoken folder path).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Would go to %2. From your first tidy.</source>
        <extracomment>Screen reader label of a suggested rule kept from setup: the title, where its files would go (a spoken folder path), then where it comes from.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Would go to %2. For example %3.</source>
        <extracomment>Screen reader label of a suggested rule: its title, where its files would go (a spoken folder path), then one example file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a rule for %1</source>
        <extracomment>Screen reader label of Add on a suggested rule; the value is the rule&apos;s title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the rule for %1</source>
        <extracomment>Screen reader label of Remove on a suggested rule; the value is the rule&apos;s title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo adding the rule for %1</source>
        <extracomment>Screen reader label of Undo on a suggested rule that was just added; the value is the rule&apos;s title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They’d go to %1. Nothing moves until you say so.</source>
        <extracomment>Line under the headline of a suggested rule in Review; the value is a folder path like &apos;Downloads › STL&apos;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They’ll go to %1.</source>
        <extracomment>Line under &apos;Rule added&apos; on a suggested rule; the value is a folder path like &apos;Downloads › STL&apos;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You’ve undone a few of these moves. A rule sends them where you choose.</source>
        <extracomment>Quieter line under the headline of the rule suggestion card. The moves are the ones the user undid.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a Rule…</source>
        <extracomment>Button in the rule suggestion card. Opens the rule editor, so it ends in an ellipsis.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don’t Suggest This Again</source>
        <extracomment>Tooltip, screen reader label and screen reader action of the dismiss button in the rule suggestion card. Dismissing covers only this word and kind of file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a Rule</source>
        <extracomment>Screen reader action of the rule suggestion card.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Want a rule for “%1” %2?</source>
        <extracomment>Headline of the rule suggestion card in Review. First placeholder is a file-name word, second a plural kind of file, like &apos;videos&apos;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You’ve undone %1 of these moves. A rule sends them where you choose.</source>
        <extracomment>Screen reader value of the rule suggestion card, read after the headline. The number is the count of undone files, always 3 or more.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens a new rule for “%1” %2 in “Rules”.</source>
        <extracomment>Screen reader hint of Make a Rule. First placeholder is a file-name word, second a plural kind of file. “Rules” is the sidebar item; reuse its translated name verbatim.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Got it. No more suggestions for “%1” %2.</source>
        <extracomment>Screen reader announcement after Don&apos;t Suggest This Again. First placeholder is a file-name word, second a plural kind of file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version of %1 is available.</source>
        <extracomment>The placeholder is the application&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn’t check for updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates come with your system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asking for the newest version of %1.</source>
        <extracomment>While the update server is asked; the placeholder is the application&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is the newest version.</source>
        <extracomment>The placeholders are the application&apos;s name and its version, like Ziru 1.2.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is out; you have %3. Its page tells what is new and how to get it.</source>
        <extracomment>The placeholders are the application&apos;s name, the new version and the running one.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update server gave no usable answer. Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New versions of %1 come with your system’s software updates, so it doesn’t check for them itself.</source>
        <extracomment>The placeholder is the application&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rules match “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stays where it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goes to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the rule “%1”?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Above “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move this rule above %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatchedFoldersSection</name>
    <message>
        <source>Watched folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomeStep</name>
    <message>
        <source>A tidy Desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without thinking about it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
