<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ArrowMenuItemWiget</name>
    <message>
        <source>MenuItemText</source>
        <translation>Menu item</translation>
    </message>
</context>
<context>
    <name>ClipedWindowForWin</name>
    <message>
        <source>DERedazi</source>
        <translation>DERedazi</translation>
    </message>
</context>
<context>
    <name>ClipedWindowShadowForWin</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>ContactGroup</name>
    <message>
        <source>Fail to create group! Because the number of group has reached to the maximum.</source>
        <translation>Couldn&apos;t create the group: you have reached the maximum number of groups.</translation>
    </message>
</context>
<context>
    <name>ContactMenu</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Dismiss group</source>
        <translation>Dissolve group</translation>
    </message>
    <message>
        <source>Quit group</source>
        <translation>Leave group</translation>
    </message>
    <message>
        <source>Mute Notifications</source>
        <translation>Mute Notifications</translation>
    </message>
    <message>
        <source>Send msg</source>
        <translation>Send message</translation>
    </message>
    <message>
        <source>Edit nickname</source>
        <translation>Edit nickname</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Follow</translation>
    </message>
    <message>
        <source>Move to group</source>
        <translation>Move to group</translation>
    </message>
    <message>
        <source>Report him</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Unfollow</source>
        <translation>Unfollow</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Add group</translation>
    </message>
    <message>
        <source>Edit group name</source>
        <translation>Rename group</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Delete group</translation>
    </message>
    <message>
        <source>This group charges fee,you&apos;ll have to pay again when you come back.</source>
        <translation>This is a paid group. If you leave, you&apos;ll have to pay again to rejoin.</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Are you sure to delete this group?</source>
        <translation>Are you sure you want to dissolve this group?</translation>
    </message>
    <message>
        <source>The deleted Zembra group will not recover.</source>
        <translation>A dissolved Zembra group cannot be restored.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ContactTopTreeItemWidget</name>
    <message>
        <source>Group (%1)</source>
        <translation>Groups (%1)</translation>
    </message>
    <message>
        <source>Official Account (%1)</source>
        <translation>Official accounts (%1)</translation>
    </message>
    <message>
        <source>Friends_Group</source>
        <translation>Friends</translation>
    </message>
    <message>
        <source>Create a new group</source>
        <translation>Create a group</translation>
    </message>
</context>
<context>
    <name>ConversationMenu</name>
    <message>
        <source>Unstick from top</source>
        <translation>Unpin from top</translation>
    </message>
    <message>
        <source>Stick to top</source>
        <translation>Pin to top</translation>
    </message>
    <message>
        <source>Mute Notifications</source>
        <translation>Mute Notifications</translation>
    </message>
</context>
<context>
    <name>ConversationMessage</name>
    <message>
        <source>Tgroup_ForbidGuest</source>
        <translation>Guests can&apos;t join this group. Please sign in and try again.</translation>
    </message>
    <message>
        <source>the group is full.</source>
        <translation>This group is full.</translation>
    </message>
    <message>
        <source>need adminstrator invite.</source>
        <translation>You can join only when invited by an administrator.</translation>
    </message>
</context>
<context>
    <name>ConversationWebcontainer</name>
    <message>
        <source>This group charges fee,you&apos;ll have to pay again when you come back.</source>
        <translation>This is a paid group. If you leave, you&apos;ll have to pay again to rejoin.</translation>
    </message>
    <message>
        <source>Are you sure to quit the group chat?</source>
        <translation>Are you sure you want to leave this group?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>CustomTitleBarWinBase</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>EnterTgroupLogic</name>
    <message>
        <source>You cannot participate in this broadcast while broadcasting.</source>
        <translation>You can&apos;t join this live broadcast while you are broadcasting.</translation>
    </message>
    <message>
        <source>You are listening to other broadcast.Do you want to switch to this broadcast?</source>
        <translation>You are watching another live broadcast. Switch to this one?</translation>
    </message>
    <message>
        <source>The broadcast is over.</source>
        <translation>The live broadcast has ended.</translation>
    </message>
</context>
<context>
    <name>FormCommonDialog</name>
    <message>
        <source>Zembra</source>
        <translation>Zembra</translation>
    </message>
</context>
<context>
    <name>FormContentBottom</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>FormConversation</name>
    <message>
        <source>Courses</source>
        <translation>Courses</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>All  (%1)</source>
        <translation>All  (%1)</translation>
    </message>
    <message>
        <source>My Ordered  (%1)</source>
        <translation>Enrolled  (%1)</translation>
    </message>
    <message>
        <source>My Created  (%1)</source>
        <translation>Created by me  (%1)</translation>
    </message>
    <message>
        <source>My Managed  (%1)</source>
        <translation>Managed by me  (%1)</translation>
    </message>
    <message>
        <source>My Ordered</source>
        <translation>Enrolled</translation>
    </message>
    <message>
        <source>My Created</source>
        <translation>Created by me</translation>
    </message>
    <message>
        <source>My Managed</source>
        <translation>Managed by me</translation>
    </message>
</context>
<context>
    <name>FormConversationToolbar</name>
    <message>
        <source>Create a new group</source>
        <translation>Create a group</translation>
    </message>
</context>
<context>
    <name>FormCourseList</name>
    <message>
        <source>No Courses</source>
        <translation>No courses</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;
            &lt;p&gt;&lt;span style=&quot; color:#687583;&quot;&gt;1.%1&lt;/span&gt;
            &lt;a href=&quot;go-to-foundpage&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#2F5AFF;&quot;&gt;%2&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;
          &lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;
            &lt;p&gt;&lt;span style=&quot; color:#687583;&quot;&gt;1.%1&lt;/span&gt;
            &lt;a href=&quot;go-to-foundpage&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#2F5AFF;&quot;&gt;%2&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;
          &lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Want to study?</source>
        <translation>Want to study?</translation>
    </message>
    <message>
        <source>Let&apos;s find more courses.</source>
        <translation>Find more courses.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;
            &lt;p&gt;&lt;span style=&quot; color:#687583;&quot;&gt;2.%1&lt;/span&gt;
            &lt;a href=&quot;create-course&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#2F5AFF;&quot;&gt;%2&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;
          &lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;
            &lt;p&gt;&lt;span style=&quot; color:#687583;&quot;&gt;2.%1&lt;/span&gt;
            &lt;a href=&quot;create-course&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#2F5AFF;&quot;&gt;%2&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;
          &lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Are you a teacher? </source>
        <translation>Are you a teacher? </translation>
    </message>
    <message>
        <source>Let&apos;s create more courses.</source>
        <translation>Create a course.</translation>
    </message>
    <message>
        <source>oops! no courses yet - join</source>
        <translation>You haven&apos;t enrolled in any courses yet</translation>
    </message>
    <message>
        <source>Find more</source>
        <translation>Find courses</translation>
    </message>
    <message>
        <source>oops! no courses yet--managed</source>
        <translation>You don&apos;t manage any courses yet</translation>
    </message>
    <message>
        <source>oops! no courses yet--created</source>
        <translation>You haven&apos;t created any courses yet</translation>
    </message>
    <message>
        <source>Create more </source>
        <translation>Create a course</translation>
    </message>
</context>
<context>
    <name>FormErrorHint</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>当前网络不可用，请检查您的网络设置</source>
        <translation>The network is unavailable. Please check your network settings.</translation>
    </message>
    <message>
        <source>点击重试</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>检测到网络异常，正在尝试恢复...</source>
        <translation>A network problem was detected. Trying to recover...</translation>
    </message>
    <message>
        <source>Network_Reconnecting</source>
        <translation>Connection lost. Reconnecting… (%1 s)</translation>
    </message>
    <message>
        <source>TgroupChannel_Recovering</source>
        <translation>Restoring the class, please wait…</translation>
    </message>
    <message>
        <source>TgroupChannel_Reloadding</source>
        <translation>Reloading the class, please wait…</translation>
    </message>
    <message>
        <source>TgroupMedia_Reconnecting</source>
        <translation>Class audio and video lost. Reconnecting… (%1 s)</translation>
    </message>
</context>
<context>
    <name>FormJumpBrowser</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>正在跳转至浏览器</source>
        <translation>Opening your browser…</translation>
    </message>
</context>
<context>
    <name>FormLeftBar</name>
    <message>
        <source>Study</source>
        <translation>Study</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Discover</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Class Chart</source>
        <translation>Class charts</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>FormLiveBoardcast</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>The group has been banned for living because of violarions</source>
        <translation>This group has been banned from live broadcasting for violating the rules.</translation>
    </message>
</context>
<context>
    <name>FormMain</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Your current system time is %1, %2, %3. Please make sure it&apos;s up to date, in order to avoid the bad study experience from wrong time. Thanks for your cooperation.</source>
        <translation>Your system date is %1-%2-%3. Please make sure your clock is set correctly, so that a wrong time does not disturb your classes. Thank you.</translation>
    </message>
    <message>
        <source>Some of the Zembra hotkeys overlap the other softwares&apos;s, you can change the Zembra hotkeys.</source>
        <translation>Some Zembra hotkeys are also used by other programs. You can change the Zembra hotkeys.</translation>
    </message>
</context>
<context>
    <name>FormSelfcenter</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>FormTrayMessagebox</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>未读消息</source>
        <translation>Unread messages</translation>
    </message>
    <message>
        <source>忽略全部</source>
        <translation>Ignore all</translation>
    </message>
</context>
<context>
    <name>FormTrayMsgItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>atMe</source>
        <translation>@Me</translation>
    </message>
    <message>
        <source>Friend requests</source>
        <translation>Friend requests</translation>
    </message>
    <message>
        <source>Group Notification</source>
        <translation>Group notifications</translation>
    </message>
</context>
<context>
    <name>IM</name>
    <message>
        <source>Custom Service</source>
        <translation>Customer Service</translation>
    </message>
</context>
<context>
    <name>ItemFormNotify</name>
    <message>
        <source>Group Notification</source>
        <translation>Group notifications</translation>
    </message>
</context>
<context>
    <name>ItemFormTGroup</name>
    <message>
        <source>[有人@我]</source>
        <translation>[@Me]</translation>
    </message>
    <message>
        <source>[Notice]</source>
        <translation>[Notice]</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Check Assist</source>
        <translation>Check assistant</translation>
    </message>
    <message>
        <source>setting</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Account Security</source>
        <translation>Account security</translation>
    </message>
    <message>
        <source>update</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>help_center</source>
        <translation>Help center</translation>
    </message>
    <message>
        <source>help_about</source>
        <translation>About</translation>
    </message>
    <message>
        <source>open main panel</source>
        <translation>Open main window</translation>
    </message>
    <message>
        <source>change company</source>
        <translation>Switch organization</translation>
    </message>
    <message>
        <source>change account</source>
        <translation>Switch account</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Show Login panel</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>Are you sure to log out and log in with another Dravelo ID?</source>
        <translation>Sign out and sign in with another Dravelo ID?</translation>
    </message>
    <message>
        <source>Hint_to_end_live</source>
        <translation>You are hosting a live broadcast, and quitting will end it. Quit anyway?</translation>
    </message>
</context>
<context>
    <name>MessageBoxClient</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Agree</source>
        <translation>Agree</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>Disagree</translation>
    </message>
    <message>
        <source>I known</source>
        <translation>Got it</translation>
    </message>
</context>
<context>
    <name>MessageRouter</name>
    <message>
        <source>Tgroup_join_limit</source>
        <translation>You have joined as many groups as you can, so you can&apos;t join another one.</translation>
    </message>
    <message>
        <source>Tgroup_join_already_joined</source>
        <translation>You are already a member of this group.</translation>
    </message>
    <message>
        <source>Tgroup_join_dismiss</source>
        <translation>This group has been dissolved.</translation>
    </message>
    <message>
        <source>Tgroup_charge_join_need_invited</source>
        <translation>This is a paid group: you can join only when invited by an administrator.</translation>
    </message>
    <message>
        <source>Tgroup_join_need_invited</source>
        <translation>You can join this group only when invited by an administrator.</translation>
    </message>
    <message>
        <source>The group get out of line. Can&apos;t join now</source>
        <translation>This group is offline, so you can&apos;t join it now.</translation>
    </message>
    <message>
        <source>Add_group_has_send_authinfo</source>
        <translation>Your request has been sent. Please wait for an administrator to approve it.</translation>
    </message>
    <message>
        <source>Add_group</source>
        <translation>Join group</translation>
    </message>
    <message>
        <source>Add_group_user_full_hint</source>
        <translation>This group is full, so you can&apos;t join it.</translation>
    </message>
    <message>
        <source>join tgroup error, please retry.</source>
        <translation>Couldn&apos;t join the group. Please try again.</translation>
    </message>
    <message>
        <source>You are not an administrator of the group, so can&apos;t operate.</source>
        <translation>Only administrators of the group can do this.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is deleted already</source>
        <translation>&quot;%1&quot; has been dissolved</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>You&apos;ve recalled a message</source>
        <translation>You&apos;ve recalled a message</translation>
    </message>
    <message>
        <source>You&apos;ve recalled a group member&apos;s message</source>
        <translation>You&apos;ve recalled a member&apos;s message</translation>
    </message>
    <message>
        <source>Tgroup_VFile_File</source>
        <translation>Group file</translation>
    </message>
    <message>
        <source>ChatItem_RecvFileSuccess</source>
        <translation>File</translation>
    </message>
    <message>
        <source>FlockSetting_FlockCard</source>
        <translation>Group card</translation>
    </message>
    <message>
        <source>ChatItem_VoiceMsg</source>
        <translation>Voice message</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>ShareCard_LastMsgHint</source>
        <translation>Shared link</translation>
    </message>
    <message>
        <source>Tgroup_BeginClassHintText</source>
        <translation>Class has started</translation>
    </message>
    <message>
        <source>Tgroup_EndClassHintText</source>
        <translation>Class is over</translation>
    </message>
    <message>
        <source>[Group File]</source>
        <translation>[Group file]</translation>
    </message>
    <message>
        <source>chat_item_syshint_tgroupCreated_prefix</source>
        <translation>The group has been created. You can </translation>
    </message>
    <message>
        <source>chat_item_syshint_tgroupCreated_shareTgroup</source>
        <translation>share the group</translation>
    </message>
    <message>
        <source>chat_item_syshint_tgroupCreated_or</source>
        <translation> or </translation>
    </message>
    <message>
        <source>chat_item_syshint_tgroupCreated_inviteUser</source>
        <translation>invite members to join.</translation>
    </message>
    <message>
        <source>IndexableTgroupHint</source>
        <translation>Others can now find this group by searching.</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>RequestTgroupMembershipSuccessHint</source>
        <translation>You have joined this group.</translation>
    </message>
    <message>
        <source>CantNotIndexableTgroupHint</source>
        <translation>Others can no longer find this group by searching.</translation>
    </message>
    <message>
        <source>FinishEstablishTgroupHint</source>
        <translation>Your group is ready!</translation>
    </message>
    <message>
        <source>EditTgroupProfile</source>
        <translation>Edit the group profile</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>or</translation>
    </message>
    <message>
        <source>ShareTgroup</source>
        <translation>share the group</translation>
    </message>
    <message>
        <source>Tgroup_Msg_No_Bother_Chat_Tips1</source>
        <translation>Too many messages? Go to</translation>
    </message>
    <message>
        <source>Tgroup_Msg_No_Bother_Chat_Setting</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Tgroup_Msg_No_Bother_Chat_Tips2</source>
        <translation>to mute notifications.</translation>
    </message>
    <message>
        <source>Tgroup_Msg_No_Bother_Auto_Set_Tips</source>
        <translation>This group&apos;s notifications have been muted automatically.</translation>
    </message>
    <message>
        <source>Tgroup_Msg_No_Bother_Auto_Set_Modify</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>WelcomeNewTgroupMemberHint</source>
        <translation>Welcome %1 to the group!</translation>
    </message>
    <message>
        <source>[Emotion icons]</source>
        <translation>[Sticker]</translation>
    </message>
    <message>
        <source>[ranking]Last week&apos;s ranking came out!</source>
        <translation>[Ranking] Last week&apos;s ranking is out!</translation>
    </message>
    <message>
        <source>[ranking]Total ranking came out!</source>
        <translation>[Ranking] The overall ranking is out!</translation>
    </message>
    <message>
        <source>Chat_Hint7_NewFriend</source>
        <translation>You are now friends. Say hello!</translation>
    </message>
    <message>
        <source>Tgroup_ChatMsg_SystemPrompt</source>
        <translation>[System message]</translation>
    </message>
    <message>
        <source>%1 issued a notice</source>
        <translation>%1 posted a notice</translation>
    </message>
    <message>
        <source>Live Foreshow</source>
        <translation>Upcoming live class</translation>
    </message>
    <message>
        <source>Record Over</source>
        <translation>Live replay</translation>
    </message>
    <message>
        <source>Assignments</source>
        <translation>Assignment</translation>
    </message>
    <message>
        <source>Posts</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>Hand in assignment</source>
        <translation>Assignment handed in</translation>
    </message>
    <message>
        <source>The broadcast is on! Come and join it!</source>
        <translation>The live broadcast has started. Come and join!</translation>
    </message>
    <message>
        <source>The broadcast is over! Follow me to attend the next class!</source>
        <translation>The live broadcast has ended. Follow me to catch the next class!</translation>
    </message>
    <message>
        <source>[You are friends now]</source>
        <translation>[You are now friends]</translation>
    </message>
    <message>
        <source>[Following now]</source>
        <translation>[Now following]</translation>
    </message>
    <message>
        <source>Tgroup_Live_RecordOver</source>
        <translation>Live replay</translation>
    </message>
    <message>
        <source>Main7.0_Posts</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>Main7.0_Homework</source>
        <translation>Assignment</translation>
    </message>
    <message>
        <source>%1 has recalled a message</source>
        <translation>%1 recalled a message</translation>
    </message>
    <message>
        <source>%1 has recalled a group member&apos;s message</source>
        <translation>%1 recalled a member&apos;s message</translation>
    </message>
    <message>
        <source>has recalled a message</source>
        <translation>recalled a message</translation>
    </message>
    <message>
        <source>has recalled a group member&apos;s message</source>
        <translation>recalled a member&apos;s message</translation>
    </message>
    <message>
        <source>Admin issued a notice</source>
        <translation>An administrator posted a notice</translation>
    </message>
</context>
<context>
    <name>WinSystrayHelper</name>
    <message>
        <source>user name: %1</source>
        <translation>User name: %1</translation>
    </message>
    <message>
        <source>user nick: %1</source>
        <translation>Nickname: %1</translation>
    </message>
</context>
<context>
    <name>ZBWebCombinationWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>加载中...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>加载失败，</source>
        <translation>Failed to load. </translation>
    </message>
    <message>
        <source>刷新重试</source>
        <translation>Try again</translation>
    </message>
</context>
</TS>
