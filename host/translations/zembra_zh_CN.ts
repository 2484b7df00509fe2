<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ArrowMenuItemWiget</name>
    <message>
        <source>MenuItemText</source>
        <translation>菜单项</translation>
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
        <translation>创建群组失败！您的群组数量已达上限。</translation>
    </message>
</context>
<context>
    <name>ContactMenu</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Dismiss group</source>
        <translation>解散群组</translation>
    </message>
    <message>
        <source>Quit group</source>
        <translation>退出群组</translation>
    </message>
    <message>
        <source>Mute Notifications</source>
        <translation>消息免打扰</translation>
    </message>
    <message>
        <source>Send msg</source>
        <translation>发消息</translation>
    </message>
    <message>
        <source>Edit nickname</source>
        <translation>修改备注名</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>关注</translation>
    </message>
    <message>
        <source>Move to group</source>
        <translation>移动到分组</translation>
    </message>
    <message>
        <source>Report him</source>
        <translation>举报</translation>
    </message>
    <message>
        <source>Unfollow</source>
        <translation>取消关注</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>添加分组</translation>
    </message>
    <message>
        <source>Edit group name</source>
        <translation>重命名分组</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>删除分组</translation>
    </message>
    <message>
        <source>This group charges fee,you&apos;ll have to pay again when you come back.</source>
        <translation>这是一个付费群组，退出后再次加入需要重新付费。</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure to delete this group?</source>
        <translation>确定要解散该群组吗？</translation>
    </message>
    <message>
        <source>The deleted Zembra group will not recover.</source>
        <translation>群组解散后将无法恢复。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ContactTopTreeItemWidget</name>
    <message>
        <source>Group (%1)</source>
        <translation>群组 (%1)</translation>
    </message>
    <message>
        <source>Official Account (%1)</source>
        <translation>公众号 (%1)</translation>
    </message>
    <message>
        <source>Friends_Group</source>
        <translation>好友</translation>
    </message>
    <message>
        <source>Create a new group</source>
        <translation>创建群组</translation>
    </message>
</context>
<context>
    <name>ConversationMenu</name>
    <message>
        <source>Unstick from top</source>
        <translation>取消置顶</translation>
    </message>
    <message>
        <source>Stick to top</source>
        <translation>置顶</translation>
    </message>
    <message>
        <source>Mute Notifications</source>
        <translation>消息免打扰</translation>
    </message>
</context>
<context>
    <name>ConversationMessage</name>
    <message>
        <source>Tgroup_ForbidGuest</source>
        <translation>该群组不允许游客加入，请登录后再试。</translation>
    </message>
    <message>
        <source>the group is full.</source>
        <translation>该群组人数已满。</translation>
    </message>
    <message>
        <source>need adminstrator invite.</source>
        <translation>需要管理员邀请才能加入。</translation>
    </message>
</context>
<context>
    <name>ConversationWebcontainer</name>
    <message>
        <source>This group charges fee,you&apos;ll have to pay again when you come back.</source>
        <translation>这是一个付费群组，退出后再次加入需要重新付费。</translation>
    </message>
    <message>
        <source>Are you sure to quit the group chat?</source>
        <translation>确定要退出该群组吗？</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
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
        <translation>您正在直播，无法进入其他直播。</translation>
    </message>
    <message>
        <source>You are listening to other broadcast.Do you want to switch to this broadcast?</source>
        <translation>您正在观看其他直播，是否切换到这个直播？</translation>
    </message>
    <message>
        <source>The broadcast is over.</source>
        <translation>直播已结束。</translation>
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
        <translation>课程</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>All  (%1)</source>
        <translation>全部  (%1)</translation>
    </message>
    <message>
        <source>My Ordered  (%1)</source>
        <translation>我报名的  (%1)</translation>
    </message>
    <message>
        <source>My Created  (%1)</source>
        <translation>我创建的  (%1)</translation>
    </message>
    <message>
        <source>My Managed  (%1)</source>
        <translation>我管理的  (%1)</translation>
    </message>
    <message>
        <source>My Ordered</source>
        <translation>我报名的</translation>
    </message>
    <message>
        <source>My Created</source>
        <translation>我创建的</translation>
    </message>
    <message>
        <source>My Managed</source>
        <translation>我管理的</translation>
    </message>
</context>
<context>
    <name>FormConversationToolbar</name>
    <message>
        <source>Create a new group</source>
        <translation>创建群组</translation>
    </message>
</context>
<context>
    <name>FormCourseList</name>
    <message>
        <source>No Courses</source>
        <translation>暂无课程</translation>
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
        <translation>想要学习？</translation>
    </message>
    <message>
        <source>Let&apos;s find more courses.</source>
        <translation>去发现更多课程</translation>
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
        <translation>您是老师吗？</translation>
    </message>
    <message>
        <source>Let&apos;s create more courses.</source>
        <translation>去创建课程</translation>
    </message>
    <message>
        <source>oops! no courses yet - join</source>
        <translation>您还没有报名任何课程</translation>
    </message>
    <message>
        <source>Find more</source>
        <translation>发现课程</translation>
    </message>
    <message>
        <source>oops! no courses yet--managed</source>
        <translation>您还没有管理的课程</translation>
    </message>
    <message>
        <source>oops! no courses yet--created</source>
        <translation>您还没有创建课程</translation>
    </message>
    <message>
        <source>Create more </source>
        <translation>创建课程</translation>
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
        <translation>当前网络不可用，请检查您的网络设置</translation>
    </message>
    <message>
        <source>点击重试</source>
        <translation>点击重试</translation>
    </message>
    <message>
        <source>检测到网络异常，正在尝试恢复...</source>
        <translation>检测到网络异常，正在尝试恢复...</translation>
    </message>
    <message>
        <source>Network_Reconnecting</source>
        <translation>网络连接已断开，正在重新连接…（%1秒）</translation>
    </message>
    <message>
        <source>TgroupChannel_Recovering</source>
        <translation>正在恢复课堂，请稍候…</translation>
    </message>
    <message>
        <source>TgroupChannel_Reloadding</source>
        <translation>正在重新加载课堂，请稍候…</translation>
    </message>
    <message>
        <source>TgroupMedia_Reconnecting</source>
        <translation>课堂音视频连接中断，正在重新连接…（%1秒）</translation>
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
        <translation>正在跳转至浏览器</translation>
    </message>
</context>
<context>
    <name>FormLeftBar</name>
    <message>
        <source>Study</source>
        <translation>学习</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>我</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>发现</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Class Chart</source>
        <translation>榜单</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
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
        <translation>该群组因违规已被禁止直播。</translation>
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
        <translation>您当前的系统时间为%1年%2月%3日，请确认系统时间是否准确，以免时间错误影响学习体验。感谢您的配合！</translation>
    </message>
    <message>
        <source>Some of the Zembra hotkeys overlap the other softwares&apos;s, you can change the Zembra hotkeys.</source>
        <translation>部分 Zembra 快捷键与其他软件的快捷键冲突，您可以修改 Zembra 快捷键。</translation>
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
        <translation>未读消息</translation>
    </message>
    <message>
        <source>忽略全部</source>
        <translation>忽略全部</translation>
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
        <translation>有人@我</translation>
    </message>
    <message>
        <source>Friend requests</source>
        <translation>好友申请</translation>
    </message>
    <message>
        <source>Group Notification</source>
        <translation>群通知</translation>
    </message>
</context>
<context>
    <name>IM</name>
    <message>
        <source>Custom Service</source>
        <translation>在线客服</translation>
    </message>
</context>
<context>
    <name>ItemFormNotify</name>
    <message>
        <source>Group Notification</source>
        <translation>群通知</translation>
    </message>
</context>
<context>
    <name>ItemFormTGroup</name>
    <message>
        <source>[有人@我]</source>
        <translation>[有人@我]</translation>
    </message>
    <message>
        <source>[Notice]</source>
        <translation>[公告]</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Check Assist</source>
        <translation>检测助手</translation>
    </message>
    <message>
        <source>setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Account Security</source>
        <translation>账号安全</translation>
    </message>
    <message>
        <source>update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>help_center</source>
        <translation>帮助中心</translation>
    </message>
    <message>
        <source>help_about</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>open main panel</source>
        <translation>打开主面板</translation>
    </message>
    <message>
        <source>change company</source>
        <translation>切换机构</translation>
    </message>
    <message>
        <source>change account</source>
        <translation>切换账号</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Show Login panel</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Are you sure to log out and log in with another Dravelo ID?</source>
        <translation>确定要退出当前账号，并使用其他 Dravelo 账号登录吗？</translation>
    </message>
    <message>
        <source>Hint_to_end_live</source>
        <translation>您正在直播，退出将结束本次直播。确定要退出吗？</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Agree</source>
        <translation>同意</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>不同意</translation>
    </message>
    <message>
        <source>I known</source>
        <translation>我知道了</translation>
    </message>
</context>
<context>
    <name>MessageRouter</name>
    <message>
        <source>Tgroup_join_limit</source>
        <translation>您加入的群组数量已达上限，无法再加入新的群组。</translation>
    </message>
    <message>
        <source>Tgroup_join_already_joined</source>
        <translation>您已经是该群组的成员了。</translation>
    </message>
    <message>
        <source>Tgroup_join_dismiss</source>
        <translation>该群组已解散。</translation>
    </message>
    <message>
        <source>Tgroup_charge_join_need_invited</source>
        <translation>这是一个付费群组，需要管理员邀请才能加入。</translation>
    </message>
    <message>
        <source>Tgroup_join_need_invited</source>
        <translation>该群组需要管理员邀请才能加入。</translation>
    </message>
    <message>
        <source>The group get out of line. Can&apos;t join now</source>
        <translation>该群组已下线，暂时无法加入。</translation>
    </message>
    <message>
        <source>Add_group_has_send_authinfo</source>
        <translation>入群申请已发送，请等待管理员审核。</translation>
    </message>
    <message>
        <source>Add_group</source>
        <translation>加入群组</translation>
    </message>
    <message>
        <source>Add_group_user_full_hint</source>
        <translation>该群组成员已满，无法加入。</translation>
    </message>
    <message>
        <source>join tgroup error, please retry.</source>
        <translation>加入群组失败，请重试。</translation>
    </message>
    <message>
        <source>You are not an administrator of the group, so can&apos;t operate.</source>
        <translation>您不是该群组的管理员，无法进行此操作。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is deleted already</source>
        <translation>“%1”已解散</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>You&apos;ve recalled a message</source>
        <translation>您撤回了一条消息</translation>
    </message>
    <message>
        <source>You&apos;ve recalled a group member&apos;s message</source>
        <translation>您撤回了一条成员消息</translation>
    </message>
    <message>
        <source>Tgroup_VFile_File</source>
        <translation>群文件</translation>
    </message>
    <message>
        <source>ChatItem_RecvFileSuccess</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>FlockSetting_FlockCard</source>
        <translation>群名片</translation>
    </message>
    <message>
        <source>ChatItem_VoiceMsg</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>练习</translation>
    </message>
    <message>
        <source>ShareCard_LastMsgHint</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Tgroup_BeginClassHintText</source>
        <translation>上课啦</translation>
    </message>
    <message>
        <source>Tgroup_EndClassHintText</source>
        <translation>下课啦</translation>
    </message>
    <message>
        <source>[Group File]</source>
        <translation>[群文件]</translation>
    </message>
    <message>
        <source>chat_item_syshint_tgroupCreated_prefix</source>
        <translation>群组已创建，您可以</translation>
    </message>
    <message>
        <source>chat_item_syshint_tgroupCreated_shareTgroup</source>
        <translation>分享群组</translation>
    </message>
    <message>
        <source>chat_item_syshint_tgroupCreated_or</source>
        <translation>或</translation>
    </message>
    <message>
        <source>chat_item_syshint_tgroupCreated_inviteUser</source>
        <translation>邀请成员加入</translation>
    </message>
    <message>
        <source>IndexableTgroupHint</source>
        <translation>本群组已允许被搜索，其他人可以搜索到本群组。</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>RequestTgroupMembershipSuccessHint</source>
        <translation>您已成功加入本群组。</translation>
    </message>
    <message>
        <source>CantNotIndexableTgroupHint</source>
        <translation>本群组已不允许被搜索，其他人将无法搜索到本群组。</translation>
    </message>
    <message>
        <source>FinishEstablishTgroupHint</source>
        <translation>群组创建完成！</translation>
    </message>
    <message>
        <source>EditTgroupProfile</source>
        <translation>完善群资料</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>或</translation>
    </message>
    <message>
        <source>ShareTgroup</source>
        <translation>分享群组</translation>
    </message>
    <message>
        <source>Tgroup_Msg_No_Bother_Chat_Tips1</source>
        <translation>消息太多？可在</translation>
    </message>
    <message>
        <source>Tgroup_Msg_No_Bother_Chat_Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Tgroup_Msg_No_Bother_Chat_Tips2</source>
        <translation>中开启消息免打扰</translation>
    </message>
    <message>
        <source>Tgroup_Msg_No_Bother_Auto_Set_Tips</source>
        <translation>本群组消息已自动设为免打扰</translation>
    </message>
    <message>
        <source>Tgroup_Msg_No_Bother_Auto_Set_Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>WelcomeNewTgroupMemberHint</source>
        <translation>欢迎 %1 加入本群组</translation>
    </message>
    <message>
        <source>[Emotion icons]</source>
        <translation>[表情]</translation>
    </message>
    <message>
        <source>[ranking]Last week&apos;s ranking came out!</source>
        <translation>[排行榜]上周排行榜出炉啦！</translation>
    </message>
    <message>
        <source>[ranking]Total ranking came out!</source>
        <translation>[排行榜]总排行榜出炉啦！</translation>
    </message>
    <message>
        <source>Chat_Hint7_NewFriend</source>
        <translation>你们已经是好友了，开始聊天吧！</translation>
    </message>
    <message>
        <source>Tgroup_ChatMsg_SystemPrompt</source>
        <translation>[系统消息]</translation>
    </message>
    <message>
        <source>%1 issued a notice</source>
        <translation>%1 发布了公告</translation>
    </message>
    <message>
        <source>Live Foreshow</source>
        <translation>直播预告</translation>
    </message>
    <message>
        <source>Record Over</source>
        <translation>直播回放</translation>
    </message>
    <message>
        <source>Assignments</source>
        <translation>作业</translation>
    </message>
    <message>
        <source>Posts</source>
        <translation>帖子</translation>
    </message>
    <message>
        <source>Hand in assignment</source>
        <translation>交作业</translation>
    </message>
    <message>
        <source>The broadcast is on! Come and join it!</source>
        <translation>直播开始啦！快来参加吧！</translation>
    </message>
    <message>
        <source>The broadcast is over! Follow me to attend the next class!</source>
        <translation>直播结束啦！关注我，下节课再见！</translation>
    </message>
    <message>
        <source>[You are friends now]</source>
        <translation>[你们已成为好友]</translation>
    </message>
    <message>
        <source>[Following now]</source>
        <translation>[已关注]</translation>
    </message>
    <message>
        <source>Tgroup_Live_RecordOver</source>
        <translation>直播回放</translation>
    </message>
    <message>
        <source>Main7.0_Posts</source>
        <translation>帖子</translation>
    </message>
    <message>
        <source>Main7.0_Homework</source>
        <translation>作业</translation>
    </message>
    <message>
        <source>%1 has recalled a message</source>
        <translation>%1 撤回了一条消息</translation>
    </message>
    <message>
        <source>%1 has recalled a group member&apos;s message</source>
        <translation>%1 撤回了一条成员消息</translation>
    </message>
    <message>
        <source>has recalled a message</source>
        <translation>撤回了一条消息</translation>
    </message>
    <message>
        <source>has recalled a group member&apos;s message</source>
        <translation>撤回了一条成员消息</translation>
    </message>
    <message>
        <source>Admin issued a notice</source>
        <translation>管理员发布了公告</translation>
    </message>
</context>
<context>
    <name>WinSystrayHelper</name>
    <message>
        <source>user name: %1</source>
        <translation>用户名：%1</translation>
    </message>
    <message>
        <source>user nick: %1</source>
        <translation>昵称：%1</translation>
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
        <translation>加载中...</translation>
    </message>
    <message>
        <source>加载失败，</source>
        <translation>加载失败，</translation>
    </message>
    <message>
        <source>刷新重试</source>
        <translation>刷新重试</translation>
    </message>
</context>
</TS>
