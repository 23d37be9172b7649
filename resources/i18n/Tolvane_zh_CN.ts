<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CodeParser</name>
    <message>
        <source>line number:%1; location:%2; %3</source>
        <translation>行号：%1；位置：%2；%3</translation>
    </message>
    <message>
        <source>line number:%1; location:%2; %3 Var=%4</source>
        <translation>行号：%1；位置：%2；%3变量=%4</translation>
    </message>
    <message>
        <source>line number:%1; %2</source>
        <translation>行号：%1；%2</translation>
    </message>
    <message>
        <source>The If syntax has no terminator;</source>
        <translation>If 语句缺少结束符；</translation>
    </message>
    <message>
        <source>The function has no terminator;</source>
        <translation>函数缺少结束符；</translation>
    </message>
    <message>
        <source>The For syntax has no terminator;</source>
        <translation>For 语句缺少结束符；</translation>
    </message>
    <message>
        <source>The While syntax has no terminator;</source>
        <translation>While 语句缺少结束符；</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>The controller will be restarted and the status is saved. Any modified system parameter Settings will take effect after the restart.</source>
        <translation>控制器将重启并保存状态，修改过的系统参数设置将在重启后生效。</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Inching</source>
        <translation>点动</translation>
    </message>
    <message>
        <source>CustomKey</source>
        <translation>自定义按键</translation>
    </message>
    <message>
        <source>info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Logout/Res</source>
        <translation>注销/重启</translation>
    </message>
    <message>
        <source>start</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>SystemScreen</source>
        <translation>系统屏幕</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>CompileTime</source>
        <translation>编译时间</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>控制器</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>CurUser-%1</source>
        <translation>当前用户-%1</translation>
    </message>
    <message>
        <source>PermissionLogin</source>
        <translation>权限登录</translation>
    </message>
    <message>
        <source>controller</source>
        <translation>控制器</translation>
    </message>
    <message>
        <source>rebooting</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>RestartProgram</source>
        <translation>重启程序</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>affirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>Controller</name>
    <message>
        <source>OperationButton: %1 </source>
        <translation>操作按钮：%1 </translation>
    </message>
    <message>
        <source>The communication status changes. Procedure</source>
        <translation>通讯状态发生变化</translation>
    </message>
    <message>
        <source>disconnected controller</source>
        <translation>与控制器断开连接</translation>
    </message>
    <message>
        <source>Checks the connection to the controller.</source>
        <translation>请检查与控制器的连接。</translation>
    </message>
    <message>
        <source>the controller is not powered on</source>
        <translation>控制器未上电</translation>
    </message>
    <message>
        <source>Operation The controller is powered on</source>
        <translation>操作：控制器已上电</translation>
    </message>
    <message>
        <source>successfully connect the controller</source>
        <translation>成功连接控制器</translation>
    </message>
</context>
<context>
    <name>CustomizeKeyConfiguration</name>
    <message>
        <source>CustomKey</source>
        <translation>自定义按键</translation>
    </message>
    <message>
        <source>Whether to confirm the function modification of the film buttons?</source>
        <translation>是否确认修改薄膜按键的功能？</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>affirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>CustomizeKeyWidget</name>
    <message>
        <source>%1 (missing)</source>
        <translation>%1（已不存在）</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>system</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>set </source>
        <translation>置 </translation>
    </message>
    <message>
        <source>negation</source>
        <translation>取反</translation>
    </message>
    <message>
        <source>Follow signal</source>
        <translation>跟随信号</translation>
    </message>
    <message>
        <source>The run pointer moves to the first line of min</source>
        <translation>运行指针移到主程序第一行</translation>
    </message>
    <message>
        <source>note</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>autoMode</source>
        <translation>自动模式</translation>
    </message>
    <message>
        <source>object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>func</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>复位</translation>
    </message>
</context>
<context>
    <name>DatabaseGuard</name>
    <message>
        <source>The user database was damaged. It is kept as %1, and the factory database takes its place: the default passwords hold again, and the earlier event log stays in the kept file.</source>
        <translation>用户数据库已损坏。它已保存为%1，并由出厂数据库取代：默认密码重新生效，之前的事件日志留在保存的文件中。</translation>
    </message>
    <message>
        <source>The user database is damaged and could not be replaced, so no user can log in. Please check the file %1.</source>
        <translation>用户数据库已损坏且无法替换，因此任何用户都无法登录。请检查文件%1。</translation>
    </message>
</context>
<context>
    <name>DetailLogItem</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>possible cause:</source>
        <translation>可能原因：</translation>
    </message>
    <message>
        <source>solution:</source>
        <translation>解决方法：</translation>
    </message>
    <message>
        <source>last</source>
        <translation>上一条</translation>
    </message>
    <message>
        <source>next</source>
        <translation>下一条</translation>
    </message>
</context>
<context>
    <name>EventLogModel</name>
    <message>
        <source>Failed to obtain the event log from the database.Please check the database.</source>
        <translation>从数据库读取事件日志失败。请检查数据库。</translation>
    </message>
    <message>
        <source>affirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Failed to delete the event log from the database.Please check the database.</source>
        <translation>从数据库删除事件日志失败。请检查数据库。</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>The event log is saved successfully.
 Log path: %1;</source>
        <translation>事件日志保存成功。
 日志路径：%1；</translation>
    </message>
    <message>
        <source>Failed to save the event log.
 Log path: %1;
 Failed to open the file, please check the file condition.</source>
        <translation>事件日志保存失败。
 日志路径：%1；
 文件打开失败，请检查文件状态。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Event log cleared</source>
        <translation>事件日志已清除</translation>
    </message>
    <message>
        <source>User %1 cleared the event log (%2).</source>
        <translation>用户 %1 清除了事件日志（%2）。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>EventLogWidget</name>
    <message>
        <source>event log</source>
        <translation>事件日志</translation>
    </message>
    <message>
        <source>to lead log</source>
        <translation>导入日志</translation>
    </message>
    <message>
        <source>derive log</source>
        <translation>导出日志</translation>
    </message>
    <message>
        <source>clear log</source>
        <translation>清除日志</translation>
    </message>
    <message>
        <source>affirm error</source>
        <translation>确认错误</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>The selected directory is not a project!</source>
        <translation>所选目录不是工程！</translation>
    </message>
    <message>
        <source>affirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>The file could not be imported; nothing has been changed.</source>
        <translation>该文件无法导入，没有任何更改。</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>The USB flash drive has a file with the same name, which will be overwritten!</source>
        <translation>U盘中有同名文件，将被覆盖！</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>region</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Are you sure to delete the event log in field &apos;%1&apos;?</source>
        <translation>确定删除“%1”区域的事件日志吗？</translation>
    </message>
    <message>
        <source>clearError</source>
        <translation>清除错误</translation>
    </message>
    <message>
        <source>Do you want to confirm the error message?</source>
        <translation>是否确认错误信息？</translation>
    </message>
    <message>
        <source>The event log has been imported.</source>
        <translation>事件日志已导入。</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>原因：%1</translation>
    </message>
    <message>
        <source>The event log could not be exported to %1.</source>
        <translation>事件日志无法导出到 %1。</translation>
    </message>
    <message>
        <source>%1 of its records held a text longer than a screen shows; each was cut to its first %2 bytes.</source>
        <translation>其中 %1 条记录的文字超出屏幕可显示的长度，均已截取前 %2 字节。</translation>
    </message>
</context>
<context>
    <name>IOAdminWidget</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>DI</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>DO</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>note</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>emulate</source>
        <translation>仿真</translation>
    </message>
    <message>
        <source>Reality</source>
        <translation>本体</translation>
    </message>
    <message>
        <source>Extend</source>
        <translation>扩展</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
</context>
<context>
    <name>IOTableView</name>
    <message>
        <source>I/O force</source>
        <translation>I/O 强制</translation>
    </message>
    <message>
        <source>%1 was not forced: %2</source>
        <translation>%1未强制：%2</translation>
    </message>
    <message>
        <source>the controller did not take the write</source>
        <translation>控制器未接受该写入</translation>
    </message>
    <message>
        <source>DI</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>DO</source>
        <translation>输出</translation>
    </message>
</context>
<context>
    <name>LoginModel</name>
    <message>
        <source>users login</source>
        <translation>用户登录</translation>
    </message>
    <message>
        <source>User %1 logged in faid.</source>
        <translation>用户 %1 登录失败。</translation>
    </message>
    <message>
        <source>Please enter the correct password.</source>
        <translation>请输入正确的密码。</translation>
    </message>
    <message>
        <source>User %1 logged in successfully.</source>
        <translation>用户 %1 登录成功。</translation>
    </message>
    <message>
        <source>User %1 failed to log in %2 times.</source>
        <translation>用户%1登录失败%2次。</translation>
    </message>
    <message>
        <source>password change</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>The password of user %1 was changed; the user was logged out.</source>
        <translation>用户 %1 的密码已修改；该用户已注销。</translation>
    </message>
    <message>
        <source>The password of user %1 was changed by user %2; user %2 was logged out.</source>
        <translation>用户 %2 修改了用户 %1 的密码；用户 %2 已注销。</translation>
    </message>
</context>
<context>
    <name>MyApplication</name>
    <message>
        <source>last</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>next</source>
        <translation>下一页</translation>
    </message>
</context>
<context>
    <name>PositionWidget</name>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Uint</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>限位</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>thread %1 is damaged; download the project again</source>
        <translation>线程 %1 已损坏，请重新下载工程</translation>
    </message>
    <message>
        <source>module %1 of thread %2 is damaged; download the project again</source>
        <translation>线程 %2 的模块 %1 已损坏，请重新下载工程</translation>
    </message>
    <message>
        <source>the program data in the controller is damaged; download the project again</source>
        <translation>控制器中的程序数据已损坏，请重新下载工程</translation>
    </message>
    <message>
        <source>the program data in the controller is not the one downloaded last; download the project again</source>
        <translation>控制器中的程序数据不是最近一次下载的数据，请重新下载工程</translation>
    </message>
    <message>
        <source>module %1 of thread %2 cannot be read; download the project again</source>
        <translation>无法读取线程 %2 的模块 %1，请重新下载工程</translation>
    </message>
</context>
<context>
    <name>ProgramDataModel</name>
    <message>
        <source>Module=%1 is no UTF-8 text; it is left as it was.</source>
        <translation>模块=%1 不是UTF-8文本；文件保持原样。</translation>
    </message>
    <message>
        <source>The controller&apos;s program area is damaged: %1</source>
        <translation>控制器的程序区已损坏：%1</translation>
    </message>
    <message>
        <source>MatrixKey%1</source>
        <translation>矩阵键%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>line number:%1; location:%2; %3
</source>
        <translation>行号：%1；位置：%2；%3
</translation>
    </message>
    <message>
        <source>Order=%1 has been existed;</source>
        <translation>指令=%1 已存在；</translation>
    </message>
    <message>
        <source>DataType=%1 has been existed;</source>
        <translation>数据类型=%1 已存在；</translation>
    </message>
    <message>
        <source>Var=%1</source>
        <translation>变量=%1</translation>
    </message>
    <message>
        <source>Thread=%1</source>
        <translation>线程=%1</translation>
    </message>
    <message>
        <source>Module=%1</source>
        <translation>模块=%1</translation>
    </message>
    <message>
        <source>MotionThread can not run automatically after startup.</source>
        <translation>运动线程不能设置为开机自动运行。</translation>
    </message>
    <message>
        <source>MainFunc&apos;s number &gt; 1.</source>
        <translation>主函数数量 &gt; 1。</translation>
    </message>
    <message>
        <source>No module exists.</source>
        <translation>不存在模块。</translation>
    </message>
    <message>
        <source>Modules&apos; number &gt; 10.</source>
        <translation>模块数量 &gt; 10。</translation>
    </message>
    <message>
        <source>MainModule&apos;s number != 1.</source>
        <translation>主模块数量 != 1。</translation>
    </message>
    <message>
        <source>No thread exists.</source>
        <translation>不存在线程。</translation>
    </message>
    <message>
        <source>Threads&apos; number &gt; 5.</source>
        <translation>线程数量 &gt; 5。</translation>
    </message>
    <message>
        <source>RunThread&apos;s number != 1.</source>
        <translation>运动线程数量 != 1。</translation>
    </message>
    <message>
        <source>Compile Project</source>
        <translation>编译工程</translation>
    </message>
    <message>
        <source>Project is compiling......</source>
        <translation>工程编译中……</translation>
    </message>
    <message>
        <source>Sync Program</source>
        <translation>同步程序</translation>
    </message>
    <message>
        <source>Sync run pointer fail.</source>
        <translation>同步运行指针失败。</translation>
    </message>
    <message>
        <source>Write SyncTag fail.</source>
        <translation>写入同步标志失败。</translation>
    </message>
    <message>
        <source>Sync tag no response.</source>
        <translation>同步标志无响应。</translation>
    </message>
    <message>
        <source>The controller did not take the download request within %1 tries.</source>
        <translation>控制器在 %1 次询问内未接受下载请求。</translation>
    </message>
    <message>
        <source>The controller is not connected.</source>
        <translation>控制器未连接。</translation>
    </message>
    <message>
        <source>A load or download is under way; try again once it has ended.</source>
        <translation>正在加载或下载工程；请在其结束后再试。</translation>
    </message>
    <message>
        <source>Sync tag reset fail.</source>
        <translation>同步标志复位失败。</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>工程</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Project is downing......</source>
        <translation>工程下载中……</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>proceed with launch</source>
        <translation>启动运行</translation>
    </message>
    <message>
        <source>The robot is not enabled!</source>
        <translation>机器人未使能！</translation>
    </message>
    <message>
        <source>affirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Do you want to %1?</source>
        <translation>是否%1？</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Record Pos</source>
        <translation>记录位置</translation>
    </message>
    <message>
        <source>Reading the robot&apos;s position......</source>
        <translation>正在读取机器人位置……</translation>
    </message>
    <message>
        <source>Project is loading......</source>
        <translation>工程加载中……</translation>
    </message>
    <message>
        <source>Module=%1: its text of %2 bytes exceeds the %3 bytes a thread holds; it is not checked.</source>
        <translation>模块=%1：其文本有 %2 字节，超过一个线程可容纳的 %3 字节；未作检查。</translation>
    </message>
    <message>
        <source>Module=%1: its text of %2 bytes exceeds the %3 bytes a thread holds; the thread cannot be downloaded until rows are deleted.</source>
        <translation>模块=%1：其文本有 %2 字节，超过一个线程可容纳的 %3 字节；删除若干行之前，该线程无法下载。</translation>
    </message>
    <message>
        <source>Thread=%1: its code of %2 bytes exceeds the %3 bytes a thread holds.</source>
        <translation>线程=%1：其代码有 %2 字节，超过一个线程可容纳的 %3 字节。</translation>
    </message>
    <message>
        <source>The code of thread %1 has %2 bytes; a thread holds at most %3 bytes.</source>
        <translation>线程 %1 的代码有 %2 字节；一个线程最多容纳 %3 字节。</translation>
    </message>
    <message>
        <source>Thread %1 has %2 modules; a thread holds at most %3.</source>
        <translation>线程 %1 有 %2 个模块；一个线程最多容纳 %3 个。</translation>
    </message>
    <message>
        <source>Thread %1 does not fit its code block.</source>
        <translation>线程 %1 超出其代码块。</translation>
    </message>
    <message>
        <source>The variables need an image of %1 bytes; the controller holds at most %2 bytes. Nothing was written.</source>
        <translation>变量映像需要 %1 字节；控制器最多容纳 %2 字节。未写入任何内容。</translation>
    </message>
    <message>
        <source>all fields</source>
        <translation>所有字段</translation>
    </message>
    <message>
        <source>%1, element %2, field %3: &quot;%4&quot;</source>
        <translation>%1，元素 %2，字段 %3：“%4”</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>未写入任何内容。</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>另有 %1 项</translation>
    </message>
    <message>
        <source>These values cannot be encoded and would reach the controller as 0:
%1
Download anyway?</source>
        <translation>以下值无法编码，将以 0 写入控制器：
%1
仍要下载吗？</translation>
    </message>
    <message>
        <source>The project compiled without errors.</source>
        <translation>工程编译成功，没有错误。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Connecting to the controller...</source>
        <translation>正在连接控制器…</translation>
    </message>
    <message>
        <source>Not finished after %1 s. Close this notice to go on; a result that still comes is shown then.</source>
        <translation>%1 秒后仍未完成。可关闭此提示继续操作；之后若有结果，届时会显示。</translation>
    </message>
    <message>
        <source>Done so far: %1 %</source>
        <translation>已完成：%1 %</translation>
    </message>
    <message>
        <source>close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1/%2 line %3</source>
        <translation>%1/%2 第 %3 行</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>另有 %1 处</translation>
    </message>
    <message>
        <source>It is used in: %1</source>
        <translation>程序中使用它的位置：%1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Parameter not written</source>
        <translation>参数未写入</translation>
    </message>
    <message>
        <source>Parameters written</source>
        <translation>参数已写入</translation>
    </message>
    <message>
        <source>The controller has taken the changed parameters: %1.</source>
        <translation>控制器已接收修改的参数：%1。</translation>
    </message>
    <message>
        <source>%1: %2 is not a value this row takes; nothing was written.</source>
        <translation>%1：%2 不是此项可取的值，未写入。</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3 to %4; nothing was written.</source>
        <translation>%1：%2 超出 %3 至 %4 的范围，未写入。</translation>
    </message>
    <message>
        <source>%1 (not offered)</source>
        <translation>%1（不在可选列表中）</translation>
    </message>
    <message>
        <source>Array size</source>
        <translation>数组大小</translation>
    </message>
    <message>
        <source>An array holds at most %1 elements: the size is cut to %2.</source>
        <translation>数组最多 %1 个元素：大小已改为 %2。</translation>
    </message>
    <message>
        <source>Please enter the name of the new project</source>
        <translation>请输入新工程的名称</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>工程</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Project (%1) failed, The project quantity is full!</source>
        <translation>工程（%1）失败，工程数量已满！</translation>
    </message>
    <message>
        <source>Project (%1) failed: a project name starts with a letter or _ and holds only letters, digits and _, at most 19 characters!</source>
        <translation>工程（%1）失败：工程名须以字母或 _ 开头，只含字母、数字和 _，至多 19 个字符！</translation>
    </message>
    <message>
        <source>Project (%1) failed, its copy could not be written whole (the disk may be full); nothing was changed!</source>
        <translation>工程（%1）失败，其副本无法完整写入（磁盘可能已满）；未做任何更改！</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>No motion thread</source>
        <translation>非运动线程</translation>
    </message>
    <message>
        <source>motion thread</source>
        <translation>运动线程</translation>
    </message>
    <message>
        <source>Project (%1) export failed!</source>
        <translation>工程（%1）导出失败！</translation>
    </message>
    <message>
        <source>Project (%1) export failed, its copy could not be written whole (the disk may be full); the disk keeps what it held!</source>
        <translation>工程（%1）导出失败，其副本无法完整写入（磁盘可能已满）；磁盘保留原有内容！</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Project (%1) could not be renamed to %2!</source>
        <translation>工程（%1）无法重命名为%2！</translation>
    </message>
    <message>
        <source>Project (%1) is currently in use and cannot be renamed!</source>
        <translation>工程（%1）正在使用中，无法重命名！</translation>
    </message>
    <message>
        <source>Project (%1) could not be deleted!</source>
        <translation>工程（%1）无法删除！</translation>
    </message>
    <message>
        <source>Remove thread</source>
        <translation>删除线程</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>工程另存为</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>The selected directory is not a project!</source>
        <translation>所选目录不是工程！</translation>
    </message>
    <message>
        <source>The selected project is not imported: %1</source>
        <translation>所选工程未导入：%1</translation>
    </message>
    <message>
        <source>The thread table cannot be read.</source>
        <translation>无法读取线程表。</translation>
    </message>
    <message>
        <source>The thread table holds no list of threads.</source>
        <translation>线程表中没有线程列表。</translation>
    </message>
    <message>
        <source>Thread %1 has no settings of its own.</source>
        <translation>线程 %1 没有自己的设置。</translation>
    </message>
    <message>
        <source>Thread %1: type %2 is neither 0 (no motion thread) nor 1 (motion thread).</source>
        <translation>线程 %1：类型 %2 既不是 0（非运动线程）也不是 1（运动线程）。</translation>
    </message>
    <message>
        <source>Thread %1: run time %2 is not 0 (run boot), 1 (run after start) or 2 (operating condition).</source>
        <translation>线程 %1：运行时机 %2 不是 0（开机运行）、1（启动后运行）或 2（条件运行）。</translation>
    </message>
    <message>
        <source>Thread %1: enable %2 is neither 0 nor 1.</source>
        <translation>线程 %1：使能 %2 既不是 0 也不是 1。</translation>
    </message>
    <message>
        <source>Motion thread %1 is set to run boot; a motion thread never runs at boot.</source>
        <translation>运动线程 %1 被设为开机运行；运动线程不能开机运行。</translation>
    </message>
    <message>
        <source>Threads %1 and %2 are both motion threads; a project has one motion thread at most.</source>
        <translation>线程 %1 和 %2 都是运动线程；一个工程最多只有一个运动线程。</translation>
    </message>
    <message>
        <source>This action is irrevocable and any unsaved changes will be lost,click Confirm Delete.</source>
        <translation>此操作不可撤销，所有未保存的修改都将丢失，点击确认删除。</translation>
    </message>
    <message>
        <source>This thread is running, can not create module.</source>
        <translation>该线程正在运行，不能新建模块。</translation>
    </message>
    <message>
        <source>This thread is running, can not edit module.</source>
        <translation>该线程正在运行，不能编辑模块。</translation>
    </message>
    <message>
        <source>This thread is running, can not edit.</source>
        <translation>该线程正在运行，不能编辑。</translation>
    </message>
    <message>
        <source>This thread is running, can not remove module.</source>
        <translation>该线程正在运行，不能删除模块。</translation>
    </message>
    <message>
        <source>This thread is running, can not remove.</source>
        <translation>该线程正在运行，不能删除。</translation>
    </message>
    <message>
        <source>Thread attribute set error,The moving thread property cannot be run on startup;</source>
        <translation>线程属性设置错误，运动线程不能设为开机运行；</translation>
    </message>
    <message>
        <source>compile module</source>
        <translation>编辑模块</translation>
    </message>
    <message>
        <source>compile module fail</source>
        <translation>编辑模块失败</translation>
    </message>
    <message>
        <source>compile thread</source>
        <translation>编辑线程</translation>
    </message>
    <message>
        <source>compile thread fail</source>
        <translation>编辑线程失败</translation>
    </message>
    <message>
        <source>item</source>
        <translation>项</translation>
    </message>
    <message>
        <source>main module</source>
        <translation>主模块</translation>
    </message>
    <message>
        <source>module name</source>
        <translation>模块名称</translation>
    </message>
    <message>
        <source>modules table</source>
        <translation>模块列表</translation>
    </message>
    <message>
        <source>new module</source>
        <translation>新建模块</translation>
    </message>
    <message>
        <source>new module fail</source>
        <translation>新建模块失败</translation>
    </message>
    <message>
        <source>new thread</source>
        <translation>新建线程</translation>
    </message>
    <message>
        <source>new thread fail</source>
        <translation>新建线程失败</translation>
    </message>
    <message>
        <source>operating condition</source>
        <translation>条件运行</translation>
    </message>
    <message>
        <source>program module</source>
        <translation>程序模块</translation>
    </message>
    <message>
        <source>project name</source>
        <translation>工程名称</translation>
    </message>
    <message>
        <source>remove module</source>
        <translation>删除模块</translation>
    </message>
    <message>
        <source>remove module fail</source>
        <translation>删除模块失败</translation>
    </message>
    <message>
        <source>run after start</source>
        <translation>启动后运行</translation>
    </message>
    <message>
        <source>run boot</source>
        <translation>开机运行</translation>
    </message>
    <message>
        <source>screened</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>ProcedureStatement</source>
        <translation>变量声明</translation>
    </message>
    <message>
        <source>common</source>
        <translation>常用</translation>
    </message>
    <message>
        <source>classify</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>thread</source>
        <translation>线程</translation>
    </message>
    <message>
        <source>thread attribute</source>
        <translation>线程属性</translation>
    </message>
    <message>
        <source>thread name</source>
        <translation>线程名称</translation>
    </message>
    <message>
        <source>thread table</source>
        <translation>线程列表</translation>
    </message>
    <message>
        <source>thread type</source>
        <translation>线程类型</translation>
    </message>
    <message>
        <source>Project (%1) failed, project already exists, or project name is not standardized!</source>
        <translation>工程（%1）失败，工程已存在，或工程名称不规范！</translation>
    </message>
    <message>
        <source>Project (%1) is currently in use and cannot be deleted!</source>
        <translation>工程（%1）正在使用中，无法删除！</translation>
    </message>
    <message>
        <source>Are you sure to delete project (%1)?</source>
        <translation>确定要删除工程（%1）吗？</translation>
    </message>
    <message>
        <source>compile error</source>
        <translation>编译错误</translation>
    </message>
    <message>
        <source>Cur Var:</source>
        <translation>当前变量：</translation>
    </message>
    <message>
        <source>Var Type:</source>
        <translation>变量类型：</translation>
    </message>
    <message>
        <source>SubPara</source>
        <translation>子参数</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>VarFunc</source>
        <translation>函数</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>符号</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add Elseif</source>
        <translation>添加Elseif</translation>
    </message>
    <message>
        <source>Add Else</source>
        <translation>添加Else</translation>
    </message>
    <message>
        <source>Delete Elseif</source>
        <translation>删除Elseif</translation>
    </message>
    <message>
        <source>Delete Else</source>
        <translation>删除Else</translation>
    </message>
    <message>
        <source>Modify Order</source>
        <translation>修改指令</translation>
    </message>
    <message>
        <source>Are you sure to delete the Else statement?
The following instructions will be lost:
</source>
        <translation>确定要删除 Else 语句？
以下指令将会丢失：
</translation>
    </message>
    <message>
        <source>Are you sure to delete the Elseif statement?
The following instructions will be lost:
</source>
        <translation>确定要删除 Elseif 语句？
以下指令将会丢失：
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>维数</translation>
    </message>
    <message>
        <source>One-Dim</source>
        <translation>一维</translation>
    </message>
    <message>
        <source>Two-Dim</source>
        <translation>二维</translation>
    </message>
    <message>
        <source>Three-Dim</source>
        <translation>三维</translation>
    </message>
    <message>
        <source>ActualValue</source>
        <translation>实际值</translation>
    </message>
    <message>
        <source>Set run pointer</source>
        <translation>设置运行指针</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Paste Above</source>
        <translation>粘贴到上方</translation>
    </message>
    <message>
        <source>Paste Below</source>
        <translation>粘贴到下方</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Note Off</source>
        <translation>取消注释</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Change Order</source>
        <translation>切换指令</translation>
    </message>
    <message>
        <source>Select Range</source>
        <translation>选择范围</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Move program pointer</source>
        <translation>移动程序指针</translation>
    </message>
    <message>
        <source>Run pointer to Main</source>
        <translation>运行指针移至主程序</translation>
    </message>
    <message>
        <source>Run pointer to cursor</source>
        <translation>运行指针移至光标</translation>
    </message>
    <message>
        <source>Run pointermove to func</source>
        <translation>运行指针移至例行程序</translation>
    </message>
    <message>
        <source>select a routine from the list</source>
        <translation>从列表中选择一个例行程序</translation>
    </message>
    <message>
        <source>func list</source>
        <translation>例行程序列表</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>例行程序</translation>
    </message>
    <message>
        <source>processProgram</source>
        <translation>处理程序</translation>
    </message>
    <message>
        <source>Change Function</source>
        <translation>修改例行程序</translation>
    </message>
    <message>
        <source>Change function failed.</source>
        <translation>修改例行程序失败。</translation>
    </message>
    <message>
        <source>Delete function failed.</source>
        <translation>删除例行程序失败。</translation>
    </message>
    <message>
        <source>Click the Confirm button to delete the function. Do you want to delete it?</source>
        <translation>点击确认按钮将删除该例行程序，是否删除？</translation>
    </message>
    <message>
        <source>Not find Main-Module Of Motion-Thread.</source>
        <translation>未找到运动线程的主模块。</translation>
    </message>
    <message>
        <source>Main-Module&apos;s number of Main-Func != 1.</source>
        <translation>主模块的主函数数量不为1。</translation>
    </message>
    <message>
        <source>Not find Main-Func row.</source>
        <translation>未找到主函数所在行。</translation>
    </message>
    <message>
        <source>Setting Time</source>
        <translation>设置时间</translation>
    </message>
    <message>
        <source>关</source>
        <translation>关</translation>
    </message>
    <message>
        <source>开</source>
        <translation>开</translation>
    </message>
    <message>
        <source>DataType</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>RegisterType</source>
        <translation>寄存器类型</translation>
    </message>
    <message>
        <source>ExtSysName</source>
        <translation>外部轴系统</translation>
    </message>
    <message>
        <source>operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>engineer</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>厂家</translation>
    </message>
    <message>
        <source>Init Project</source>
        <translation>初始化工程</translation>
    </message>
    <message>
        <source>Project Files</source>
        <translation>工程文件</translation>
    </message>
    <message>
        <source>%1 could not be read; it is kept as %2 and the default takes its place.</source>
        <translation>%1 无法读取；已另存为 %2，由默认文件代替。</translation>
    </message>
    <message>
        <source>%1 could not be read and cannot be kept aside; it is left as it was.</source>
        <translation>%1 无法读取，也无法另存；文件保持原样。</translation>
    </message>
    <message>
        <source>Failed to initialize project config file.</source>
        <translation>初始化工程配置文件失败。</translation>
    </message>
    <message>
        <source>affirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Loading boot screen files...</source>
        <translation>正在加载启动画面文件……</translation>
    </message>
    <message>
        <source>Loading config files...</source>
        <translation>正在加载配置文件……</translation>
    </message>
    <message>
        <source>Servo error</source>
        <translation>伺服错误</translation>
    </message>
    <message>
        <source>Robot shaft servo reported an error or drive offline</source>
        <translation>机器人轴伺服报错或驱动器离线</translation>
    </message>
    <message>
        <source>Check single-axis alarm cause or servo status</source>
        <translation>检查单轴报警原因或伺服状态</translation>
    </message>
    <message>
        <source>Shaft controlled configuration error</source>
        <translation>轴受控配置错误</translation>
    </message>
    <message>
        <source>The controlled configuration of robot shaft is incorrect</source>
        <translation>机器人轴的受控配置不正确</translation>
    </message>
    <message>
        <source>Check the robot shaft controlled configuration register</source>
        <translation>检查机器人轴受控配置寄存器</translation>
    </message>
    <message>
        <source>The servo is not enabled</source>
        <translation>伺服未使能</translation>
    </message>
    <message>
        <source>When the robot is enabled, all single axes are not enabled</source>
        <translation>机器人使能时，并非所有单轴都已使能</translation>
    </message>
    <message>
        <source>Check whether the robot shaft is successfully enabled</source>
        <translation>检查机器人轴是否使能成功</translation>
    </message>
    <message>
        <source>Robot type error</source>
        <translation>机器人类型错误</translation>
    </message>
    <message>
        <source>The current model does not match the model library</source>
        <translation>当前机型与机型库不匹配</translation>
    </message>
    <message>
        <source>Check whether the SFD5000 model is correct</source>
        <translation>检查SFD5000机型是否正确</translation>
    </message>
    <message>
        <source>Current point joint soft limit overshoot alarm</source>
        <translation>当前点关节软限位超限报警</translation>
    </message>
    <message>
        <source>When moving outside the soft limit of the joint, there is a threshold for judging and setting the soft limit range</source>
        <translation>关节运动超出软限位范围，软限位范围的判断设有阈值</translation>
    </message>
    <message>
        <source>The joint moves back to the normal soft limit of the joint</source>
        <translation>将关节移回正常的关节软限位范围内</translation>
    </message>
    <message>
        <source>The positioning completion width is set improperly</source>
        <translation>定位完成宽度设置不当</translation>
    </message>
    <message>
        <source>Joint overdrive</source>
        <translation>关节超速</translation>
    </message>
    <message>
        <source>The given joint speed exceeds the maximum allowable value；%1 </source>
        <translation>给定关节速度超过最大允许值；%1 </translation>
    </message>
    <message>
        <source>Collect logs to check the cause. Joint overspeed is easy to occur with small displacement and large attitude (1008). The solution is to reduce the speed D20 of the robot or reduce the amount of attitude change</source>
        <translation>收集日志排查原因。小位移大姿态变化时容易出现关节超速（1008）。解决方法是降低机器人速度D20或减小姿态变化量</translation>
    </message>
    <message>
        <source>Single-axis bus layer alarm</source>
        <translation>单轴总线层报警</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Current external shaft joint overshoot alarm</source>
        <translation>当前外部轴关节超限报警</translation>
    </message>
    <message>
        <source>Failed to enable external shaft system</source>
        <translation>外部轴系统使能失败</translation>
    </message>
    <message>
        <source>Motor parameters are set to 0</source>
        <translation>电机参数被设置为0</translation>
    </message>
    <message>
        <source>The robot sends pulses that are not numeric</source>
        <translation>机器人发送的脉冲不是数值</translation>
    </message>
    <message>
        <source>The pulse from the external axis is non-numerical</source>
        <translation>外部轴发出的脉冲不是数值</translation>
    </message>
    <message>
        <source>Belt type error</source>
        <translation>传送带类型错误</translation>
    </message>
    <message>
        <source>The belt type is set incorrectly</source>
        <translation>传送带类型设置错误</translation>
    </message>
    <message>
        <source>Set the correct belt type</source>
        <translation>设置正确的传送带类型</translation>
    </message>
    <message>
        <source>The serial number of the workpiece coordinate system bound to the belt is incorrect</source>
        <translation>传送带绑定的工件坐标系序号不正确</translation>
    </message>
    <message>
        <source>Belt encoder pulse equivalent error</source>
        <translation>传送带编码器脉冲当量错误</translation>
    </message>
    <message>
        <source>The stop distance or trigger lower bound is set improperly</source>
        <translation>停止距离或触发下限设置不当</translation>
    </message>
    <message>
        <source>Belt movement speed is not reasonable</source>
        <translation>传送带运动速度不合理</translation>
    </message>
    <message>
        <source>Failed to query the belt number corresponding to the workpiece</source>
        <translation>查询工件对应的传送带编号失败</translation>
    </message>
    <message>
        <source>Singularity Avoidance Threshold/Nominal Damping Coefficient/Error Compensation Coefficient Initial Value Not Set</source>
        <translation>奇异规避阈值/名义阻尼系数/误差补偿系数初始值未设置</translation>
    </message>
    <message>
        <source>Initial value not set</source>
        <translation>初始值未设置</translation>
    </message>
    <message>
        <source>Set initial value according to recommendations.</source>
        <translation>按照推荐值设置初始值。</translation>
    </message>
    <message>
        <source>Robot Approaching Workspace Limit</source>
        <translation>机器人接近工作空间极限</translation>
    </message>
    <message>
        <source>Robot Entering Multiple Singularity Regions Simultaneously</source>
        <translation>机器人同时进入多个奇异区域</translation>
    </message>
    <message>
        <source>Robot Shoulder Singularity</source>
        <translation>机器人肩部奇异</translation>
    </message>
    <message>
        <source>Robot Elbow Singularity</source>
        <translation>机器人肘部奇异</translation>
    </message>
    <message>
        <source>Robot Wrist Singularity</source>
        <translation>机器人腕部奇异</translation>
    </message>
    <message>
        <source>Robot joint overspeed</source>
        <translation>机器人关节超速</translation>
    </message>
    <message>
        <source>rcPath wrist singular avoidance type is set incorrectly </source>
        <translation>rcPath腕部奇异规避类型设置错误 </translation>
    </message>
    <message>
        <source>json data read error</source>
        <translation>json数据读取错误</translation>
    </message>
    <message>
        <source>Parsing json data fails. The json sent by the upper computer may be incorrect</source>
        <translation>解析json数据失败。上位机发送的json可能不正确</translation>
    </message>
    <message>
        <source>Contact the developer of the host computer to check whether the contents of the json start address sent by the host computer exist in the json communication table</source>
        <translation>联系上位机开发人员，检查上位机发送的json起始地址的内容是否存在于json通讯表中</translation>
    </message>
    <message>
        <source>The json data address flag bit is incorrect</source>
        <translation>json数据地址标志位不正确</translation>
    </message>
    <message>
        <source>The json data address was incorrectly read</source>
        <translation>json数据地址读取错误</translation>
    </message>
    <message>
        <source>json data Read data is null</source>
        <translation>json数据读取的数据为空</translation>
    </message>
    <message>
        <source>json data disassembly error</source>
        <translation>json数据拆解错误</translation>
    </message>
    <message>
        <source>The json instruction queue is full</source>
        <translation>json指令队列已满</translation>
    </message>
    <message>
        <source>Failed to allocate memory</source>
        <translation>内存分配失败</translation>
    </message>
    <message>
        <source>The registration function exceeds the limit</source>
        <translation>注册函数超出限制</translation>
    </message>
    <message>
        <source>json creation error in return message</source>
        <translation>返回消息中json创建错误</translation>
    </message>
    <message>
        <source>Queuing failure</source>
        <translation>入队失败</translation>
    </message>
    <message>
        <source>Data write failure</source>
        <translation>数据写入失败</translation>
    </message>
    <message>
        <source>This parameter is set at the end of the write data address</source>
        <translation>该参数设置在写数据地址的末尾</translation>
    </message>
    <message>
        <source>Create json error</source>
        <translation>创建json错误</translation>
    </message>
    <message>
        <source>The data content written is empty</source>
        <translation>写入的数据内容为空</translation>
    </message>
    <message>
        <source>The robot is enabling, please disconnect the enable before operating</source>
        <translation>机器人正在使能，请断开使能后再操作</translation>
    </message>
    <message>
        <source>The robot is enabling</source>
        <translation>机器人正在使能</translation>
    </message>
    <message>
        <source>Please disconnect the enable before operating</source>
        <translation>请断开使能后再操作</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>系统错误</translation>
    </message>
    <message>
        <source>When executing whileCommand, a correct comparison expression is not found and the return address is empty</source>
        <translation>执行whileCommand时，未找到正确的比较表达式，返回地址为空</translation>
    </message>
    <message>
        <source>Test program, data, program data is correct contact the manufacturer</source>
        <translation>检查程序、数据和程序数据，确认无误后联系厂家</translation>
    </message>
    <message>
        <source>Function nested calls cannot exceed 3 levels</source>
        <translation>函数嵌套调用不能超过3层</translation>
    </message>
    <message>
        <source>Check whether function calls exceed three levels</source>
        <translation>检查函数调用是否超过三层</translation>
    </message>
    <message>
        <source>Emergency stop triggered</source>
        <translation>急停被触发</translation>
    </message>
    <message>
        <source>The user presses the emergency stop button or does not connect the emergency stop cable</source>
        <translation>用户按下了急停按钮或未连接急停线缆</translation>
    </message>
    <message>
        <source>Check if the emergency stop line or button is pressed, connect the cable or rotate the emergency stop button to solve the problem</source>
        <translation>检查急停线路或急停按钮是否被按下，连接线缆或旋转急停按钮复位即可解决</translation>
    </message>
    <message>
        <source>The BaseParaPaserCommand output speed pointer is null</source>
        <translation>BaseParaPaserCommand输出速度指针为空</translation>
    </message>
    <message>
        <source>Trajectory planning point joint soft limit overshoot alarm</source>
        <translation>轨迹规划点关节软限位超限报警</translation>
    </message>
    <message>
        <source>Target point exceeds joint soft limit,%1</source>
        <translation>目标点超出关节软限位，%1</translation>
    </message>
    <message>
        <source>Collect logs to check whether the joint value obtained by the inverse solution exceeds the soft limit</source>
        <translation>收集日志，检查逆解得到的关节值是否超出软限位</translation>
    </message>
    <message>
        <source>No set speed</source>
        <translation>未设置速度</translation>
    </message>
    <message>
        <source>The instruction speed percentage is less than a given minimum speed threshold</source>
        <translation>指令速度百分比小于给定的最小速度阈值</translation>
    </message>
    <message>
        <source>Check command speed Settings</source>
        <translation>检查指令速度设置</translation>
    </message>
    <message>
        <source>No acceleration set</source>
        <translation>未设置加速度</translation>
    </message>
    <message>
        <source>Tool number setting exceeds the limit</source>
        <translation>工具号设置超出限制</translation>
    </message>
    <message>
        <source>The tool ID supports only 0,1... 19</source>
        <translation>工具号仅支持0,1……19</translation>
    </message>
    <message>
        <source>Check the tool number</source>
        <translation>检查工具号</translation>
    </message>
    <message>
        <source>The workpiece coordinate system is set out of limit</source>
        <translation>工件坐标系设置超出限制</translation>
    </message>
    <message>
        <source>Approach to singularity</source>
        <translation>接近奇异点</translation>
    </message>
    <message>
        <source>You need to cross the singularity to reach the target position</source>
        <translation>需要穿过奇异点才能到达目标位置</translation>
    </message>
    <message>
        <source>Error message SM3004 was not cleared when the motion command was executed</source>
        <translation>执行运动指令时错误信息SM3004未清除</translation>
    </message>
    <message>
        <source>When the motion command is executed, the robot is still moving, that is, SM3001 bit ON</source>
        <translation>执行运动指令时机器人仍在运动，即SM3001位为ON</translation>
    </message>
    <message>
        <source>When executing motion commands, the robot is not enabled, that is, SM3000 bits ON</source>
        <translation>执行运动指令时机器人未使能，即SM3000位为ON</translation>
    </message>
    <message>
        <source>When the RB instruction is executed, the position set for smoothness is not reached, that is, SM3009 is OFF</source>
        <translation>执行RB指令时未到达平滑设定的位置，即SM3009为OFF</translation>
    </message>
    <message>
        <source>During the execution of the deceleration instruction under the RB instruction, the new RB instruction cannot be continued until the SM3001 arrives</source>
        <translation>RB指令下执行减速指令期间，在SM3001到达之前不能继续新的RB指令</translation>
    </message>
    <message>
        <source>Kinematics inverse solution error</source>
        <translation>运动学逆解错误</translation>
    </message>
    <message>
        <source>The joint setting speed exceeds the maximum allowable single-axis speed</source>
        <translation>关节设定速度超过单轴最大允许速度</translation>
    </message>
    <message>
        <source>The length of the interpolation queue exceeds the limit. Procedure</source>
        <translation>插补队列长度超出限制</translation>
    </message>
    <message>
        <source>The speed change time is not set properly</source>
        <translation>变速时间设置不当</translation>
    </message>
    <message>
        <source>Six axes do not support Euler Angle mode</source>
        <translation>六轴不支持欧拉角模式</translation>
    </message>
    <message>
        <source>Bus cycle error</source>
        <translation>总线周期错误</translation>
    </message>
    <message>
        <source>Trajectory planning error</source>
        <translation>轨迹规划错误</translation>
    </message>
    <message>
        <source>Incorrect wobble parameter assignment</source>
        <translation>摆动参数赋值错误</translation>
    </message>
    <message>
        <source>The parameter calculation is incorrect after the pendulum length is changed</source>
        <translation>摆长改变后参数计算错误</translation>
    </message>
    <message>
        <source>Error in calculation of swing time</source>
        <translation>摆动时间计算错误</translation>
    </message>
    <message>
        <source>Swing direction displacement interpolation error</source>
        <translation>摆动方向位移插补错误</translation>
    </message>
    <message>
        <source>Angular transition of adjacent non-transitional trajectories</source>
        <translation>相邻非过渡轨迹间存在角度过渡</translation>
    </message>
    <message>
        <source>The number of simple pendulums exceeds the limit</source>
        <translation>单摆次数超出限制</translation>
    </message>
    <message>
        <source>The pendulum plane was incorrectly calculated</source>
        <translation>摆动平面计算错误</translation>
    </message>
    <message>
        <source>The swing plane of the front and rear interpolation points is selected too quickly</source>
        <translation>前后插补点的摆动平面切换过快</translation>
    </message>
    <message>
        <source>Swing arc mode only supports external axis motion modes 0 and 1</source>
        <translation>摆弧模式仅支持外部轴运动模式0和1</translation>
    </message>
    <message>
        <source>Cooperative swing arc attribute error</source>
        <translation>协同摆弧属性错误</translation>
    </message>
    <message>
        <source>The RCPATH command fails to run</source>
        <translation>RCPATH指令运行失败</translation>
    </message>
    <message>
        <source>The number of processing point data set by the RCPATH command is unreasonable</source>
        <translation>RCPATH指令设置的加工点数据数量不合理</translation>
    </message>
    <message>
        <source>The RCPATH command data point exceeds the limit. Contact the developer</source>
        <translation>RCPATH指令数据点超出限制。请联系开发人员</translation>
    </message>
    <message>
        <source>The trajectory type is incorrect. Procedure</source>
        <translation>轨迹类型不正确</translation>
    </message>
    <message>
        <source>The attitude setting is wrong, and the attitude change of adjacent processing points is too large</source>
        <translation>姿态设置错误，相邻加工点的姿态变化过大</translation>
    </message>
    <message>
        <source>The forward planning process failed</source>
        <translation>前瞻规划处理失败</translation>
    </message>
    <message>
        <source>Forward-looking backward traceback processing error</source>
        <translation>前瞻向后回溯处理错误</translation>
    </message>
    <message>
        <source>Backward backward processing error, backtracking to the maximum allowable small line segment still can not meet the requirements</source>
        <translation>向后回溯处理错误，回溯到最大允许的小线段仍不能满足要求</translation>
    </message>
    <message>
        <source>The RC instruction is executing when the motion instruction is executed</source>
        <translation>执行运动指令时RC指令正在执行</translation>
    </message>
    <message>
        <source>Error in solving cubic equation with one yuan</source>
        <translation>一元三次方程求解错误</translation>
    </message>
    <message>
        <source>Trace interpolation error, no data in the trace planning buffer</source>
        <translation>轨迹插补错误，轨迹规划缓冲区中无数据</translation>
    </message>
    <message>
        <source>Trajectory interpolation error</source>
        <translation>轨迹插补错误</translation>
    </message>
    <message>
        <source>Dynamic adjustment speed ratio too small error</source>
        <translation>动态调整速度比例过小错误</translation>
    </message>
    <message>
        <source>The rbgoon command execution status is incorrect</source>
        <translation>rbgoon指令执行状态不正确</translation>
    </message>
    <message>
        <source>The maximum running speed of the first processing point was set incorrectly</source>
        <translation>第一个加工点的最大运行速度设置错误</translation>
    </message>
    <message>
        <source>The maximum operating acceleration of the first processing point was set incorrectly</source>
        <translation>第一个加工点的最大运行加速度设置错误</translation>
    </message>
    <message>
        <source>The maximum running acceleration at the first processing point was set incorrectly</source>
        <translation>第一个加工点处的最大运行加加速度设置错误</translation>
    </message>
    <message>
        <source>The attitude of the input processing data is not a unit quaternion</source>
        <translation>输入加工数据的姿态不是单位四元数</translation>
    </message>
    <message>
        <source>The path straight line transition error, generally set the Angle limit is unreasonable</source>
        <translation>路径直线过渡错误，通常是角度限制设置不合理</translation>
    </message>
    <message>
        <source>It is unreasonable to set the limit of the Angle during the transition of fusion trajectory</source>
        <translation>融合轨迹过渡时的角度限制设置不合理</translation>
    </message>
    <message>
        <source>The hand system of the input data is inconsistent with the current point position</source>
        <translation>输入数据的手系与当前点位不一致</translation>
    </message>
    <message>
        <source>Data transition module data calculation error, non-numeric or infinite</source>
        <translation>数据过渡模块数据计算错误，非数值或无穷大</translation>
    </message>
    <message>
        <source>The size of the forward-looking processing window is improperly set</source>
        <translation>前瞻处理窗口大小设置不当</translation>
    </message>
    <message>
        <source>The forward-looking attribute of attitude is judged incorrectly</source>
        <translation>姿态前瞻属性判断错误</translation>
    </message>
    <message>
        <source>The number of data read at a time is incorrectly set</source>
        <translation>单次读取数据数量设置错误</translation>
    </message>
    <message>
        <source>The interpolation time was incorrectly calculated</source>
        <translation>插补时间计算错误</translation>
    </message>
    <message>
        <source>Fusion trajectory attitude forward-looking type assignment error</source>
        <translation>融合轨迹姿态前瞻类型赋值错误</translation>
    </message>
    <message>
        <source>The Jump command turns on the external axis function</source>
        <translation>Jump指令开启了外部轴功能</translation>
    </message>
    <message>
        <source>The Jump command enables the swing arc function</source>
        <translation>Jump指令启用了摆弧功能</translation>
    </message>
    <message>
        <source>The Jump LimZ is not set properly</source>
        <translation>Jump的LimZ设置不当</translation>
    </message>
    <message>
        <source>External shaft system is not enabled</source>
        <translation>外部轴系统未使能</translation>
    </message>
    <message>
        <source>External axis calibration error</source>
        <translation>外部轴标定错误</translation>
    </message>
    <message>
        <source>Positioner calibration error</source>
        <translation>变位机标定错误</translation>
    </message>
    <message>
        <source>The external shaft system number is incorrectly set</source>
        <translation>外部轴系统编号设置错误</translation>
    </message>
    <message>
        <source>The external axis movement type is set incorrectly</source>
        <translation>外部轴运动类型设置错误</translation>
    </message>
    <message>
        <source>The external axis coordinated motion trajectory change is too large</source>
        <translation>外部轴协同运动轨迹变化过大</translation>
    </message>
    <message>
        <source>The outer axis is moving</source>
        <translation>外部轴正在运动</translation>
    </message>
    <message>
        <source>External axle overspeed</source>
        <translation>外部轴超速</translation>
    </message>
    <message>
        <source>Earth orbit calibration error</source>
        <translation>地轨标定错误</translation>
    </message>
    <message>
        <source>External axis data read error</source>
        <translation>外部轴数据读取错误</translation>
    </message>
    <message>
        <source>The spline parameters are incorrectly calculated</source>
        <translation>样条参数计算错误</translation>
    </message>
    <message>
        <source>PTP mode 2 interpolation error</source>
        <translation>PTP模式2插补错误</translation>
    </message>
    <message>
        <source>Rear lifting machine point is not reachable</source>
        <translation>后抬升机型点位不可达</translation>
    </message>
    <message>
        <source>Error in calculating spiral data of rear lift model</source>
        <translation>后抬升机型螺旋数据计算错误</translation>
    </message>
    <message>
        <source>The external axis coordinate system is set incorrectly</source>
        <translation>外部轴坐标系设置错误</translation>
    </message>
    <message>
        <source>The external shaft movement type is set beyond limits</source>
        <translation>外部轴运动类型设置超出限制</translation>
    </message>
    <message>
        <source>External axis calibration axis has no forward movement</source>
        <translation>外部轴标定轴没有正向运动</translation>
    </message>
    <message>
        <source>The motion of the calibrating shaft of the positioner exceeds the limit</source>
        <translation>变位机标定轴的运动超出限制</translation>
    </message>
    <message>
        <source>The external shaft system is incorrectly configured</source>
        <translation>外部轴系统配置错误</translation>
    </message>
    <message>
        <source>The target point of the external axis is superjoint soft limit</source>
        <translation>外部轴目标点超出关节软限位</translation>
    </message>
    <message>
        <source>The Jump instruction coordinate system is incorrectly set</source>
        <translation>Jump指令坐标系设置错误</translation>
    </message>
    <message>
        <source>When the gantry is calibrated, the uncalibrated axis moves</source>
        <translation>龙门标定时未标定的轴发生了运动</translation>
    </message>
    <message>
        <source>Two axes gantry controlled shaft configuration error</source>
        <translation>两轴龙门受控轴配置错误</translation>
    </message>
    <message>
        <source>Point sequence number is not monotonically increasing</source>
        <translation>点序号不是单调递增</translation>
    </message>
    <message>
        <source>The number of read bits is set to too large</source>
        <translation>读取位数设置过大</translation>
    </message>
    <message>
        <source>Cache read point pointer move error</source>
        <translation>缓存读点指针移动错误</translation>
    </message>
    <message>
        <source>The number of iterations of S-type acceleration and deceleration control exceeded the limit</source>
        <translation>S型加减速控制迭代次数超出限制</translation>
    </message>
    <message>
        <source>The given time is too short to complete time synchronization</source>
        <translation>给定时间过短，无法完成时间同步</translation>
    </message>
    <message>
        <source>The iteration times of S-type acceleration and deceleration control based on time synchronization are out of limit</source>
        <translation>基于时间同步的S型加减速控制迭代次数超出限制</translation>
    </message>
    <message>
        <source>The point position of intersecting line shows great error</source>
        <translation>相贯线点位误差较大</translation>
    </message>
    <message>
        <source>Newton iterations of intersecting lines exceed the limit</source>
        <translation>相贯线牛顿迭代次数超出限制</translation>
    </message>
    <message>
        <source>The Angle parameter of the arc length of the intersecting line is wrong</source>
        <translation>相贯线弧长角度参数错误</translation>
    </message>
    <message>
        <source>The intersecting rotation type was incorrectly assigned</source>
        <translation>相贯线旋转类型赋值错误</translation>
    </message>
    <message>
        <source>The curvature of the intersecting line was incorrectly calculated</source>
        <translation>相贯线曲率计算错误</translation>
    </message>
    <message>
        <source>The intersecting line overconnection length exceeds the limit</source>
        <translation>相贯线过渡连接长度超出限制</translation>
    </message>
    <message>
        <source>The deviation of the intersecting line exceeds the limit</source>
        <translation>相贯线偏差超出限制</translation>
    </message>
    <message>
        <source>The intersecting coordinate transformation matrix is not orthogonal or numerical</source>
        <translation>相贯线坐标变换矩阵不正交或非数值</translation>
    </message>
    <message>
        <source>The main radius of the intersecting line is less than or equal to the branch radius</source>
        <translation>相贯线主管半径小于或等于支管半径</translation>
    </message>
    <message>
        <source>The point sequence of the intersecting lines is wrong or has the same point</source>
        <translation>相贯线点序错误或存在重合点</translation>
    </message>
    <message>
        <source>The robot is not at the zero position when the Fourier trajectory is triggered</source>
        <translation>触发傅里叶轨迹时机器人不在零点位置</translation>
    </message>
    <message>
        <source>The maximum joint torque is not set</source>
        <translation>未设置关节最大力矩</translation>
    </message>
    <message>
        <source>The Cf parameters are incorrectly configured</source>
        <translation>Cf参数配置错误</translation>
    </message>
    <message>
        <source>The first overspeed point cannot be effectively avoided</source>
        <translation>第一个超速点无法有效规避</translation>
    </message>
    <message>
        <source>The initial value of the self-calibration parameter is not set</source>
        <translation>自标定参数初始值未设置</translation>
    </message>
    <message>
        <source>Positioner calibration initial point error</source>
        <translation>变位机标定初始点错误</translation>
    </message>
    <message>
        <source>The calibrating tool number of the positioner was selected incorrectly</source>
        <translation>变位机标定工具号选择错误</translation>
    </message>
    <message>
        <source>Parameters of the first step of error model calibration are not obtained</source>
        <translation>未获得误差模型标定第一步的参数</translation>
    </message>
    <message>
        <source>The iteration result deviates from the true value</source>
        <translation>迭代结果偏离真实值</translation>
    </message>
    <message>
        <source>The four-axis TCP marker points are repeated</source>
        <translation>四轴TCP标定点重复</translation>
    </message>
    <message>
        <source>The teaching point of the workpiece calibration has a coincidence point</source>
        <translation>工件标定的示教点存在重合点</translation>
    </message>
    <message>
        <source>The follow function is disabled</source>
        <translation>跟随功能被禁用</translation>
    </message>
    <message>
        <source>Follow motion segment triggered error</source>
        <translation>跟随运动段触发错误</translation>
    </message>
    <message>
        <source>The trace type that followed the synchronization process was incorrect</source>
        <translation>跟随同步过程的轨迹类型不正确</translation>
    </message>
    <message>
        <source>The robot is out of range</source>
        <translation>机器人超出范围</translation>
    </message>
    <message>
        <source>The end of the current robot is about to leave the work area or has already left the work area</source>
        <translation>当前机器人末端即将离开或已经离开工作区域</translation>
    </message>
    <message>
        <source>The end of the current robot is about to enter or has entered the forbidden area</source>
        <translation>当前机器人末端即将进入或已经进入禁止区域</translation>
    </message>
    <message>
        <source>The point load processOut sequence number is set out of limit</source>
        <translation>点位加载的processOut序号设置超出限制</translation>
    </message>
    <message>
        <source>Modifying the processOut parameter during a motion is invalid</source>
        <translation>运动过程中修改processOut参数无效</translation>
    </message>
    <message>
        <source>Axis feedback torque exceeds the maximum limit.</source>
        <translation>轴反馈力矩超过最大限制。</translation>
    </message>
    <message>
        <source>Thread setting error</source>
        <translation>线程设置错误</translation>
    </message>
    <message>
        <source>No started thread exists, or the started thread is set to run after the system starts</source>
        <translation>不存在已启动的线程，或已启动的线程被设置为系统启动后运行</translation>
    </message>
    <message>
        <source>Check that the properties of the thread and the type of the thread are correct</source>
        <translation>检查线程属性和线程类型是否正确</translation>
    </message>
    <message>
        <source>Non-motion thread</source>
        <translation>非运动线程</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Conditional statement error</source>
        <translation>条件语句错误</translation>
    </message>
    <message>
        <source>Conditional expression error</source>
        <translation>条件表达式错误</translation>
    </message>
    <message>
        <source>Array subscript range exceeds limit</source>
        <translation>数组下标范围超出限制</translation>
    </message>
    <message>
        <source>The Call command range exceeds the limit</source>
        <translation>Call指令范围超出限制</translation>
    </message>
    <message>
        <source>Enable error</source>
        <translation>使能错误</translation>
    </message>
    <message>
        <source>The delay time exceeds the limit</source>
        <translation>延时时间超出限制</translation>
    </message>
    <message>
        <source>The waiting time range exceeds the limit</source>
        <translation>等待时间范围超出限制</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>通讯错误</translation>
    </message>
    <message>
        <source>The goto command has no corresponding jump label</source>
        <translation>goto指令没有对应的跳转标签</translation>
    </message>
    <message>
        <source>Safety door trigger</source>
        <translation>安全门触发</translation>
    </message>
    <message>
        <source>Security door signal activated</source>
        <translation>安全门信号被触发</translation>
    </message>
    <message>
        <source>Check whether the safety door IO signal is triggered</source>
        <translation>检查安全门IO信号是否被触发</translation>
    </message>
    <message>
        <source>Subroutine does not exist</source>
        <translation>子程序不存在</translation>
    </message>
    <message>
        <source>The number of motion threads is incorrect</source>
        <translation>运动线程数量不正确</translation>
    </message>
    <message>
        <source>The compilation conditions are not met</source>
        <translation>不满足编译条件</translation>
    </message>
    <message>
        <source>Variable type error</source>
        <translation>变量类型错误</translation>
    </message>
    <message>
        <source>Plate number range is out of limit</source>
        <translation>托盘号范围超出限制</translation>
    </message>
    <message>
        <source>The plate partition range exceeds the limit</source>
        <translation>托盘分区范围超出限制</translation>
    </message>
    <message>
        <source>The tray is not set</source>
        <translation>托盘未设置</translation>
    </message>
    <message>
        <source>The serial number of the material inventory position exceeds the limit</source>
        <translation>物料库位序号超出限制</translation>
    </message>
    <message>
        <source>Tray partition error</source>
        <translation>托盘分区错误</translation>
    </message>
    <message>
        <source>Tray number or point number is not an integer</source>
        <translation>托盘号或点号不是整数</translation>
    </message>
    <message>
        <source>Till the number of instructions exceeds the limit</source>
        <translation>Till指令数量超出限制</translation>
    </message>
    <message>
        <source>Instruction parsing error</source>
        <translation>指令解析错误</translation>
    </message>
    <message>
        <source>Welding speed exceeds the limit</source>
        <translation>焊接速度超出限制</translation>
    </message>
    <message>
        <source>External shaft system number out of limit</source>
        <translation>外部轴系统编号超出限制</translation>
    </message>
    <message>
        <source>Arcing failure</source>
        <translation>起弧失败</translation>
    </message>
    <message>
        <source>Arc failure</source>
        <translation>断弧</translation>
    </message>
    <message>
        <source>Welding machine is not ready</source>
        <translation>焊机未就绪</translation>
    </message>
    <message>
        <source>Welder anomaly</source>
        <translation>焊机异常</translation>
    </message>
    <message>
        <source>The communication between the welding machine and the wire feeder is abnormal</source>
        <translation>焊机与送丝机之间通讯异常</translation>
    </message>
    <message>
        <source>Unprotected gas</source>
        <translation>无保护气</translation>
    </message>
    <message>
        <source>Welding parameter error</source>
        <translation>焊接参数错误</translation>
    </message>
    <message>
        <source>The wire feeder is abnormal</source>
        <translation>送丝机异常</translation>
    </message>
    <message>
        <source>Welding machine communication error</source>
        <translation>焊机通讯错误</translation>
    </message>
    <message>
        <source>Loss of welding current</source>
        <translation>焊接电流丢失</translation>
    </message>
    <message>
        <source>No welder type was selected</source>
        <translation>未选择焊机类型</translation>
    </message>
    <message>
        <source>Register address error</source>
        <translation>寄存器地址错误</translation>
    </message>
    <message>
        <source>The register range exceeds the limit</source>
        <translation>寄存器范围超出限制</translation>
    </message>
    <message>
        <source>The number of delay reversal instructions exceeds the limit</source>
        <translation>延时取反指令数量超出限制</translation>
    </message>
    <message>
        <source>Timeout error</source>
        <translation>超时错误</translation>
    </message>
    <message>
        <source>Range overrun</source>
        <translation>范围超限</translation>
    </message>
    <message>
        <source>The number of delay commands exceeds the limit</source>
        <translation>延时指令数量超出限制</translation>
    </message>
    <message>
        <source>The command capacity exceeds the limit. Procedure</source>
        <translation>指令容量超出限制。</translation>
    </message>
    <message>
        <source>The operation value type is incorrect</source>
        <translation>运算值类型不正确</translation>
    </message>
    <message>
        <source>The SignalGo setting is incorrect</source>
        <translation>SignalGo设置不正确</translation>
    </message>
    <message>
        <source>Data overflow</source>
        <translation>数据溢出</translation>
    </message>
    <message>
        <source>Speed setting error</source>
        <translation>速度设置错误</translation>
    </message>
    <message>
        <source>The number of inventory points exceeds the limit</source>
        <translation>库位点数量超出限制</translation>
    </message>
    <message>
        <source>Startup error</source>
        <translation>启动错误</translation>
    </message>
    <message>
        <source>Stop error</source>
        <translation>停止错误</translation>
    </message>
    <message>
        <source>The Singular parameter type is incorrect</source>
        <translation>Singular参数类型不正确</translation>
    </message>
    <message>
        <source>The Singular parameter range exceeds the limit</source>
        <translation>Singular参数范围超出限制</translation>
    </message>
    <message>
        <source>This parameter is currently unavailable</source>
        <translation>该参数当前不可用</translation>
    </message>
    <message>
        <source>The timer number is out of limit</source>
        <translation>定时器编号超出限制</translation>
    </message>
    <message>
        <source>Date setting error</source>
        <translation>日期设置错误</translation>
    </message>
    <message>
        <source>The teach pendant is disconnected from the controller </source>
        <translation>示教器与控制器断开连接 </translation>
    </message>
    <message>
        <source>Check the cable connecting the controller to the teach pendant</source>
        <translation>检查控制器与示教器之间的连接线缆</translation>
    </message>
    <message>
        <source>Character setting error</source>
        <translation>字符设置错误</translation>
    </message>
    <message>
        <source>Operation warning</source>
        <translation>操作警告</translation>
    </message>
    <message>
        <source>Once pressed the emergency stop button but did not reset the emergency stop button</source>
        <translation>曾按下急停按钮但未复位急停按钮</translation>
    </message>
    <message>
        <source>1. Reset the emergency stop button when the emergency stop X port emulation is open
2. If the status of 1 is invalid, you can press and reset the emergency stop button again
3. If operations 1 and 2 fail, power it on again.</source>
        <translation>1。在急停X口仿真打开时复位急停按钮
2。若第1步无效，可再次按下并复位急停按钮
3。若第1、2步均无效，请重新上电。</translation>
    </message>
    <message>
        <source>Velocity range error</source>
        <translation>速度范围错误</translation>
    </message>
    <message>
        <source>The belt is not enabled</source>
        <translation>传送带未使能</translation>
    </message>
    <message>
        <source>Do not change the line number</source>
        <translation>请勿修改行号</translation>
    </message>
    <message>
        <source>The IO variable does not exist</source>
        <translation>IO变量不存在</translation>
    </message>
    <message>
        <source>Program startup failure</source>
        <translation>程序启动失败</translation>
    </message>
    <message>
        <source>User Custom Error</source>
        <translation>用户自定义错误</translation>
    </message>
    <message>
        <source>Check the operation or setting according to the cause</source>
        <translation>根据原因检查操作或设置</translation>
    </message>
    <message>
        <source>Socket Communication Error</source>
        <translation>Socket通讯错误</translation>
    </message>
    <message>
        <source>The socket that needs to be opened has already established a connection</source>
        <translation>需要打开的socket已经建立了连接</translation>
    </message>
    <message>
        <source>Receiving error</source>
        <translation>接收错误</translation>
    </message>
    <message>
        <source>Sending cache overflow</source>
        <translation>发送缓存溢出</translation>
    </message>
    <message>
        <source>Function code error</source>
        <translation>功能码错误</translation>
    </message>
    <message>
        <source>Memory error (flashing Flash)</source>
        <translation>存储器错误（烧写Flash）</translation>
    </message>
    <message>
        <source>Maximum soft limit overreach</source>
        <translation>超出最大软限位</translation>
    </message>
    <message>
        <source>Axis %1 maximum soft limit overreach</source>
        <translation>轴 %1 超出最大软限位</translation>
    </message>
    <message>
        <source>The axis %1 reverse point moves out of the overrange area to manually clear the alarm flag bit and alarm code</source>
        <translation>将轴 %1 反向点动移出超限区域，再手动清除报警标志位和报警代码</translation>
    </message>
    <message>
        <source>Minimum soft limit overreach</source>
        <translation>超出最小软限位</translation>
    </message>
    <message>
        <source>Axis %1 minimum soft limit overreach</source>
        <translation>轴 %1 超出最小软限位</translation>
    </message>
    <message>
        <source>The axis %1 forward point moves out of the overrange area, and can manually clear the alarm flag bit and alarm code</source>
        <translation>将轴 %1 正向点动移出超限区域，然后可手动清除报警标志位和报警代码</translation>
    </message>
    <message>
        <source>Maximum electrical limit overrange</source>
        <translation>超出最大电气限位</translation>
    </message>
    <message>
        <source>Shaft %1 maximum electrical limit overreach</source>
        <translation>轴 %1 超出最大电气限位</translation>
    </message>
    <message>
        <source>Minimum electrical limit overreach</source>
        <translation>超出最小电气限位</translation>
    </message>
    <message>
        <source>Shaft %1 minimum electrical limit overreach</source>
        <translation>轴 %1 超出最小电气限位</translation>
    </message>
    <message>
        <source>Overspeed alarm</source>
        <translation>超速报警</translation>
    </message>
    <message>
        <source>Axle %1 overspeed, slow down to stop</source>
        <translation>轴 %1 超速，减速停止</translation>
    </message>
    <message>
        <source>Reduce axis %1 instruction target speed</source>
        <translation>降低轴 %1 的指令目标速度</translation>
    </message>
    <message>
        <source>Position deviation alarm</source>
        <translation>位置偏差报警</translation>
    </message>
    <message>
        <source>The position of axis %1 is deviated</source>
        <translation>轴 %1 的位置发生偏差</translation>
    </message>
    <message>
        <source>Check whether the axis %1 servo P0-05 is set correctly, and the correct setting should be 0. Check whether the mechanical rotation is blocked or not, which leads to excessive deviation of position instruction and position feedback. After the removal, re-enable</source>
        <translation>检查轴 %1 伺服P0-05是否设置正确，正确设置应为0。检查机械转动是否受阻，导致位置指令与位置反馈偏差过大。排除后重新使能</translation>
    </message>
    <message>
        <source>Servo alarm</source>
        <translation>伺服报警</translation>
    </message>
    <message>
        <source>Axis %1 servo panel alarm</source>
        <translation>轴 %1 伺服面板报警</translation>
    </message>
    <message>
        <source>The servo alarm information that can be manually cleared can be cleared by SM2013+20*N or F0-00 of the servo panel. The alarm information that cannot be cleared needs to be lifted according to the servo manual. After the alarm is lifted, the alarm marker and alarm code can be manually cleared</source>
        <translation>可手动清除的伺服报警信息可通过SM2013+20*N或伺服面板的F0-00清除。不能清除的报警信息需按照伺服手册解除。报警解除后，可手动清除报警标志和报警代码</translation>
    </message>
    <message>
        <source>Communication error with the server</source>
        <translation>与伺服通讯错误</translation>
    </message>
    <message>
        <source>Axis %1 communicated with the servo incorrectly and switched the controller operating state to the online download state</source>
        <translation>轴 %1 与伺服通讯错误，控制器运行状态已切换为在线下载状态</translation>
    </message>
    <message>
        <source>Check shaft %1 communication parameter Settings and communication line connections</source>
        <translation>检查轴 %1 的通讯参数设置和通讯线连接</translation>
    </message>
    <message>
        <source>Motion command target point overshoot alarm</source>
        <translation>运动指令目标点超限报警</translation>
    </message>
    <message>
        <source>Axis %1 motion command target point overshoot alarm</source>
        <translation>轴 %1 运动指令目标点超限报警</translation>
    </message>
    <message>
        <source>Change axis %1 to a reasonable instruction target position</source>
        <translation>将轴 %1 改为合理的指令目标位置</translation>
    </message>
    <message>
        <source>Motion command target speed overrun</source>
        <translation>运动指令目标速度超限</translation>
    </message>
    <message>
        <source>Axis %1 motion command target speed overrun</source>
        <translation>轴 %1 运动指令目标速度超限</translation>
    </message>
    <message>
        <source>Change axis %1 to a reasonable instruction target speed</source>
        <translation>将轴 %1 改为合理的指令目标速度</translation>
    </message>
    <message>
        <source>The number of multi-segment motion instruction segments exceeds the limit</source>
        <translation>多段运动指令段数超出限制</translation>
    </message>
    <message>
        <source>Axis %1 The number of multi-segment motion instruction segments exceeds the limit</source>
        <translation>轴 %1 多段运动指令段数超出限制</translation>
    </message>
    <message>
        <source>Change axis %1 to a reasonable number of multi-segment instruction segments</source>
        <translation>将轴 %1 改为合理的多段指令段数</translation>
    </message>
    <message>
        <source>Motion command acceleration and deceleration time exceeds the limit</source>
        <translation>运动指令加减速时间超出限制</translation>
    </message>
    <message>
        <source>Axis %1 motion command acceleration and deceleration time exceeded the limit</source>
        <translation>轴 %1 运动指令加减速时间超出限制</translation>
    </message>
    <message>
        <source>Change axis %1 to a reasonable command motion acceleration and deceleration time</source>
        <translation>将轴 %1 改为合理的指令运动加减速时间</translation>
    </message>
    <message>
        <source>The shaft number of the bound shaft exceeds the limit</source>
        <translation>绑定轴的轴号超出限制</translation>
    </message>
    <message>
        <source>Axis %1 The number of the bound axis exceeds the limit</source>
        <translation>轴 %1 绑定轴的轴号超出限制</translation>
    </message>
    <message>
        <source>Check axis %1 instruction binding axis axis number</source>
        <translation>检查轴 %1 指令绑定轴的轴号</translation>
    </message>
    <message>
        <source>The input point of the return zero terminal exceeds the limit</source>
        <translation>回零端子输入点超出限制</translation>
    </message>
    <message>
        <source>The input point of the axis %1 back zero terminal is set out of limit</source>
        <translation>轴 %1 回零端子输入点设置超出限制</translation>
    </message>
    <message>
        <source>Check the Settings of the input points related to the axis %1 return to zero, including the near-point terminal Settings and the origin terminal Settings</source>
        <translation>检查轴 %1 回零相关输入点的设置，包括近点端子设置和原点端子设置</translation>
    </message>
    <message>
        <source>The count port for full closed-loop feedback is set incorrectly</source>
        <translation>全闭环反馈计数端口设置错误</translation>
    </message>
    <message>
        <source>The count port of axis %1 full closed loop feedback is set incorrectly</source>
        <translation>轴 %1 全闭环反馈计数端口设置错误</translation>
    </message>
    <message>
        <source>SFD3028+60*( %1 -1) Exceeds the total number of high-speed calculations</source>
        <translation>SFD3028+60*( %1 -1) 超出高速计数总数</translation>
    </message>
    <message>
        <source>The current motion state does not meet the conditions for instruction execution</source>
        <translation>当前运动状态不满足指令执行条件</translation>
    </message>
    <message>
        <source>The current motion state of axis %1 does not meet the conditions for instruction execution</source>
        <translation>轴 %1 当前运动状态不满足指令执行条件</translation>
    </message>
    <message>
        <source>Wait until the moving flag SM2001+20*(%1-1) is OFF and the servo enabled flag SM2000+20*(%1-1) is ON before executing the command</source>
        <translation>等待运动标志SM2001+20*(%1-1)为OFF且伺服使能标志SM2000+20*(%1-1)为ON后再执行指令</translation>
    </message>
    <message>
        <source>The motion state of the bound axis does not meet the conditions for the execution of the binding instruction</source>
        <translation>绑定轴的运动状态不满足绑定指令执行条件</translation>
    </message>
    <message>
        <source>Axis %1 The motion state of the bound axis does not meet the conditions for the execution of the binding instruction</source>
        <translation>轴 %1 绑定轴的运动状态不满足绑定指令执行条件</translation>
    </message>
    <message>
        <source>Wait until the flag SM2001+20*( %1 -1) is OFF when the bound axis is moving and the flag SM2000+20*( %1 -1) is ON when the servo is enabled before executing MOSYN</source>
        <translation>等待绑定轴运动标志SM2001+20*( %1 -1)为OFF且伺服使能标志SM2000+20*( %1 -1)为ON后再执行MOSYN</translation>
    </message>
    <message>
        <source>The current axis motion mode is set incorrectly (SFD3000+60*N)</source>
        <translation>当前轴运动模式设置错误（SFD3000+60*N）</translation>
    </message>
    <message>
        <source>Axis %1 motion mode setting error (SFD3000+60*N) Setting error</source>
        <translation>轴 %1 运动模式设置错误（SFD3000+60*N）设置错误</translation>
    </message>
    <message>
        <source>Check whether SFD3000+60*( %1 -1) is 0,1,2, and perform the servo enable operation again after correction</source>
        <translation>检查SFD3000+60*( %1 -1)是否为0,1,2，修正后重新执行伺服使能操作</translation>
    </message>
    <message>
        <source>reserve</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Axis %1 retained error</source>
        <translation>轴 %1 保留错误</translation>
    </message>
    <message>
        <source>Contact the manufacturer</source>
        <translation>联系厂家</translation>
    </message>
    <message>
        <source>When the user performs the enable operation, the motor is already in the enable state</source>
        <translation>用户执行使能操作时，电机已处于使能状态</translation>
    </message>
    <message>
        <source>When the user performs the enable operation, the shaft %1 motor is already in the enabled state</source>
        <translation>用户执行使能操作时，轴 %1 电机已处于使能状态</translation>
    </message>
    <message>
        <source>Check the cause such as the servo enable mode of axis %1, and perform the enable operation again after correction</source>
        <translation>检查轴 %1 的伺服使能方式等原因，修正后重新执行使能操作</translation>
    </message>
    <message>
        <source>Motor type is not set</source>
        <translation>电机类型未设置</translation>
    </message>
    <message>
        <source>Shaft %1 Motor type is not set</source>
        <translation>轴 %1 电机类型未设置</translation>
    </message>
    <message>
        <source>Check the value of register SFD3001+60*( %1 -1), the controller restarts after correction 
SFD3001+60*( %1 -1) Motor type code :
1: incremental encoder motor 
2: single-turn absolute encoder motor 
3: absolute encoder motor 
4: stepper motor 
5: Principal encoder</source>
        <translation>检查寄存器SFD3001+60*( %1 -1)的值，修正后重启控制器 
SFD3001+60*( %1 -1) 电机类型代码：
1：增量式编码器电机 
2：单圈绝对值编码器电机 
3：绝对值编码器电机 
4：步进电机 
5：主编码器</translation>
    </message>
    <message>
        <source>Return to the origin failed, please return to the origin, the movement stopped while looking for a close point</source>
        <translation>回原点失败，请重新回原点，寻找近点时运动停止</translation>
    </message>
    <message>
        <source>Axis %1 failed to return to the origin, and the motion stopped while finding a close point</source>
        <translation>轴 %1 回原点失败，寻找近点时运动停止</translation>
    </message>
    <message>
        <source>Return to the origin</source>
        <translation>重新回原点</translation>
    </message>
    <message>
        <source>succeed.</source>
        <translation>成功。</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>parameter error.</source>
        <translation>参数错误。</translation>
    </message>
    <message>
        <source>mkdir error.</source>
        <translation>创建目录错误。</translation>
    </message>
    <message>
        <source>Open file error.</source>
        <translation>打开文件错误。</translation>
    </message>
    <message>
        <source>file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>Modbus uninitialized.</source>
        <translation>Modbus未初始化。</translation>
    </message>
    <message>
        <source>Modbus initialization failure.</source>
        <translation>Modbus初始化失败。</translation>
    </message>
    <message>
        <source>failed to read the extension register.</source>
        <translation>读取扩展寄存器失败。</translation>
    </message>
    <message>
        <source>failed to write to the extension register.</source>
        <translation>写入扩展寄存器失败。</translation>
    </message>
    <message>
        <source>param error.</source>
        <translation>参数错误。</translation>
    </message>
    <message>
        <source>WSAStartup fail (windows).</source>
        <translation>WSAStartup失败（windows）。</translation>
    </message>
    <message>
        <source>disconnect.</source>
        <translation>连接断开。</translation>
    </message>
    <message>
        <source>connectcontroller fail.</source>
        <translation>连接控制器失败。</translation>
    </message>
    <message>
        <source>Is linked,you need to disconnect the link to set.</source>
        <translation>已连接，需要断开连接后才能设置。</translation>
    </message>
    <message>
        <source>Log:The log system is not initialized. Procedure.</source>
        <translation>日志：日志系统未初始化。</translation>
    </message>
    <message>
        <source>Log:The log type is not supported.</source>
        <translation>日志：不支持该日志类型。</translation>
    </message>
    <message>
        <source>Log:The log type parameter is incorrect.</source>
        <translation>日志：日志类型参数不正确。</translation>
    </message>
    <message>
        <source>Log:Failed to create path.</source>
        <translation>日志：创建路径失败。</translation>
    </message>
    <message>
        <source>Login:User %1 succeeded</source>
        <translation>登录：用户 %1 登录成功</translation>
    </message>
    <message>
        <source>Login:User %1 already exists</source>
        <translation>登录：用户 %1 已存在</translation>
    </message>
    <message>
        <source>Login:User %1 does not exist</source>
        <translation>登录：用户 %1 不存在</translation>
    </message>
    <message>
        <source>Code compilation: no terminator;</source>
        <translation>代码编译：缺少结束符；</translation>
    </message>
    <message>
        <source>Code compilation: the point variable is invalid;</source>
        <translation>代码编译：点位变量无效；</translation>
    </message>
    <message>
        <source>Code compilation: The speed variable is invalid;</source>
        <translation>代码编译：速度变量无效；</translation>
    </message>
    <message>
        <source>Code compilation: transition variables are invalid;</source>
        <translation>代码编译：过渡变量无效；</translation>
    </message>
    <message>
        <source>Code compilation: tool variables are invalid;</source>
        <translation>代码编译：工具变量无效；</translation>
    </message>
    <message>
        <source>Code compilation: instruction invalid;</source>
        <translation>代码编译：指令无效；</translation>
    </message>
    <message>
        <source>Code compilation: variables are invalid;</source>
        <translation>代码编译：变量无效；</translation>
    </message>
    <message>
        <source>Code compilation: symbols are invalid;</source>
        <translation>代码编译：符号无效；</translation>
    </message>
    <message>
        <source>Code compilation: function invalid;</source>
        <translation>代码编译：函数无效；</translation>
    </message>
    <message>
        <source>Code compilation: The program is invalid;</source>
        <translation>代码编译：程序无效；</translation>
    </message>
    <message>
        <source>Code compilation: instructions are missing conditions;</source>
        <translation>代码编译：指令缺少条件；</translation>
    </message>
    <message>
        <source>Code compilation: syntax errors;</source>
        <translation>代码编译：语法错误；</translation>
    </message>
    <message>
        <source>Code compilation: variable dimension error;</source>
        <translation>代码编译：变量维度错误；</translation>
    </message>
    <message>
        <source>Code compilation: The variable in the array is not of type Int;</source>
        <translation>代码编译：数组中的变量不是Int类型；</translation>
    </message>
    <message>
        <source>Code compilation: the total dimension of the array exceeds the limit;</source>
        <translation>代码编译：数组总维度超出限制；</translation>
    </message>
    <message>
        <source>Code compilation: nested array variables inside an array;</source>
        <translation>代码编译：数组内嵌套了数组变量；</translation>
    </message>
    <message>
        <source>Code compilation: illegal symbols exist in the array;</source>
        <translation>代码编译：数组中存在非法符号；</translation>
    </message>
    <message>
        <source>Code compilation: the number of nested instructions exceeds the limit;</source>
        <translation>代码编译：指令嵌套层数超出限制；</translation>
    </message>
    <message>
        <source>Code compilation: function nesting times exceed the limit;</source>
        <translation>代码编译：函数嵌套次数超出限制；</translation>
    </message>
    <message>
        <source>Code compilation: unsupported data types;</source>
        <translation>代码编译：不支持的数据类型；</translation>
    </message>
    <message>
        <source>Code compilation: lack of relational operators;</source>
        <translation>代码编译：缺少关系运算符；</translation>
    </message>
    <message>
        <source>Code compilation: unsupported symbols;</source>
        <translation>代码编译：不支持的符号；</translation>
    </message>
    <message>
        <source>Code compilation: there are multiple relational operators;</source>
        <translation>代码编译：存在多个关系运算符；</translation>
    </message>
    <message>
        <source>Code compilation: redefining tags;</source>
        <translation>代码编译：标签重复定义；</translation>
    </message>
    <message>
        <source>Code compilation: not in the function;</source>
        <translation>代码编译：不在函数内；</translation>
    </message>
    <message>
        <source>Code compilation: invalid constants;</source>
        <translation>代码编译：常量无效；</translation>
    </message>
    <message>
        <source>Code compilation: name %1 can not start with &apos;main&apos;;</source>
        <translation>代码编译：名称 %1 不能以&apos;main&apos;开头；</translation>
    </message>
    <message>
        <source>Code compilation: name %1 format invalid;</source>
        <translation>代码编译：名称 %1 格式无效；</translation>
    </message>
    <message>
        <source>Code compilation: name %1 already exists;</source>
        <translation>代码编译：名称 %1 已存在；</translation>
    </message>
    <message>
        <source>Code compilation: name %1 does not exist;</source>
        <translation>代码编译：名称 %1 不存在；</translation>
    </message>
    <message>
        <source>Code compilation: Non-MotionThread has motion order;</source>
        <translation>代码编译：非运动线程中含有运动指令；</translation>
    </message>
    <message>
        <source>read pos fail;</source>
        <translation>读取点位失败；</translation>
    </message>
    <message>
        <source>read variable info fail;</source>
        <translation>读取变量信息失败；</translation>
    </message>
    <message>
        <source>not find variable&apos;s Dim in file;</source>
        <translation>文件中未找到变量的维度；</translation>
    </message>
    <message>
        <source>data&apos;s Dim is not equal with file&apos;s Dim;</source>
        <translation>数据维度与文件维度不一致；</translation>
    </message>
    <message>
        <source>data&apos;s Dim &gt; file&apos;s Dim;</source>
        <translation>数据维度 &gt; 文件维度；</translation>
    </message>
    <message>
        <source>data&apos;s Dim3 is invalid;</source>
        <translation>数据的第3维无效；</translation>
    </message>
    <message>
        <source>data&apos;s Dim2 is invalid;</source>
        <translation>数据的第2维无效；</translation>
    </message>
    <message>
        <source>data&apos;s Dim1 is invalid;</source>
        <translation>数据的第1维无效；</translation>
    </message>
    <message>
        <source>variable&apos;s array-index is invalid;</source>
        <translation>变量的数组下标无效；</translation>
    </message>
    <message>
        <source>write variable data to file fail;</source>
        <translation>变量数据写入文件失败；</translation>
    </message>
    <message>
        <source>Code compilation: invalid station number;</source>
        <translation>代码编译：站号无效；</translation>
    </message>
    <message>
        <source>Code compilation: The start address is invalid;</source>
        <translation>代码编译：起始地址无效；</translation>
    </message>
    <message>
        <source>Code compilation: invalid data type;</source>
        <translation>代码编译：数据类型无效；</translation>
    </message>
    <message>
        <source>Code compilation: The number is invalid;</source>
        <translation>代码编译：数量无效；</translation>
    </message>
    <message>
        <source>Code compilation: tray number is invalid;</source>
        <translation>代码编译：托盘号无效；</translation>
    </message>
    <message>
        <source>Code compilation: invalid number of partitions;</source>
        <translation>代码编译：分区数无效；</translation>
    </message>
    <message>
        <source>Code compilation: Tray number exceeds 1 ~ 20</source>
        <translation>代码编译：托盘号超出1 ~ 20</translation>
    </message>
    <message>
        <source>Code compilation: The tray exceeds 100,000 points</source>
        <translation>代码编译：托盘超过100,000个点</translation>
    </message>
    <message>
        <source>Code compilation: The IP address format is incorrect</source>
        <translation>代码编译：IP地址格式不正确</translation>
    </message>
    <message>
        <source>Code compilation: Some part of the IP address is invalid</source>
        <translation>代码编译：IP地址的某一段无效</translation>
    </message>
    <message>
        <source>IO unavailable, already configured for system Io!</source>
        <translation>IO不可用，已被配置为系统IO！</translation>
    </message>
    <message>
        <source>Code compilation: Subarguments to program data variables do not exist</source>
        <translation>代码编译：程序数据变量的子参数不存在</translation>
    </message>
    <message>
        <source>Code compilation: Subparameter detection of program data variable failed</source>
        <translation>代码编译：程序数据变量的子参数检测失败</translation>
    </message>
    <message>
        <source>Code compilation: Data types other than Int and Float do not support expression operations</source>
        <translation>代码编译：除Int和Float外的数据类型不支持表达式运算</translation>
    </message>
    <message>
        <source>Code compilation: Data type mismatch of sub parameters</source>
        <translation>代码编译：子参数数据类型不匹配</translation>
    </message>
    <message>
        <source>Code compilation: System variables cannot be lvalues</source>
        <translation>代码编译：系统变量不能作为左值</translation>
    </message>
    <message>
        <source>Code compilation: Register address exceeds limit</source>
        <translation>代码编译：寄存器地址超出限制</translation>
    </message>
    <message>
        <source>Set the register address in the instruction parameters to a value that allows operations</source>
        <translation>将指令参数中的寄存器地址设置为允许操作的值</translation>
    </message>
    <message>
        <source>Code compilation: Array does not use index index</source>
        <translation>代码编译：数组未使用下标</translation>
    </message>
    <message>
        <source>Code compilation: Illegal use of function error handling instructions</source>
        <translation>代码编译：非法使用函数错误处理指令</translation>
    </message>
    <message>
        <source>Belt number parameter error;Range 0-3</source>
        <translation>传送带编号参数错误；范围0-3</translation>
    </message>
    <message>
        <source>Workpiece number parameter error;Range 0-9</source>
        <translation>工件编号参数错误；范围0-9</translation>
    </message>
    <message>
        <source>Incorrect use of tags in instructions</source>
        <translation>指令中标签使用错误</translation>
    </message>
    <message>
        <source>Code compilation: Invalid socket ID for communication command connection and disconnection; Scope 11-20</source>
        <translation>代码编译：通讯指令连接与断开的socket ID无效；范围11-20</translation>
    </message>
    <message>
        <source>Code compilation: The local port number in the communication command is invalid; Range 2500-3000</source>
        <translation>代码编译：通讯指令中的本地端口号无效；范围2500-3000</translation>
    </message>
    <message>
        <source>Code compilation: Invalid server IP in communication command;</source>
        <translation>代码编译：通讯指令中的服务器IP无效；</translation>
    </message>
    <message>
        <source>Code compilation: The server port number in the communication command is invalid;</source>
        <translation>代码编译：通讯指令中的服务器端口号无效；</translation>
    </message>
    <message>
        <source>Code compilation: Invalid timeout in communication instruction; Range 0-120000 (0-2min)</source>
        <translation>代码编译：通讯指令中的超时时间无效；范围0-120000 (0-2min)</translation>
    </message>
    <message>
        <source>Code compilation: Invalid state variables in communication instructions; Only user variables can be used</source>
        <translation>代码编译：通讯指令中的状态变量无效；只能使用用户变量</translation>
    </message>
    <message>
        <source>Code compilation: Invalid socket ID in communication command; Scope 1-20</source>
        <translation>代码编译：通讯指令中的socket ID无效；范围1-20</translation>
    </message>
    <message>
        <source>Code compilation: Invalid communication command receiving data socket ID; Scope 11-20</source>
        <translation>代码编译：通讯指令接收数据的socket ID无效；范围11-20</translation>
    </message>
    <message>
        <source>Code compilation: Invalid number of bits read from communication instruction; Scope 1-64</source>
        <translation>代码编译：通讯指令读取的位数无效；范围1-64</translation>
    </message>
    <message>
        <source>Unknown message.</source>
        <translation>未知消息。</translation>
    </message>
    <message>
        <source>X/J1</source>
        <translation>X/J1</translation>
    </message>
    <message>
        <source>Y/J2</source>
        <translation>Y/J2</translation>
    </message>
    <message>
        <source>Z/J3</source>
        <translation>Z/J3</translation>
    </message>
    <message>
        <source>RZ/J4</source>
        <translation>RZ/J4</translation>
    </message>
    <message>
        <source>RY/J5</source>
        <translation>RY/J5</translation>
    </message>
    <message>
        <source>RX/J6</source>
        <translation>RX/J6</translation>
    </message>
    <message>
        <source>Cf1</source>
        <translation>Cf1</translation>
    </message>
    <message>
        <source>Cf4</source>
        <translation>Cf4</translation>
    </message>
    <message>
        <source>Cf6</source>
        <translation>Cf6</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>手系</translation>
    </message>
    <message>
        <source>Coord</source>
        <translation>坐标系</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户坐标</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Ext_J1</source>
        <translation>Ext_J1</translation>
    </message>
    <message>
        <source>Ext_J2</source>
        <translation>Ext_J2</translation>
    </message>
    <message>
        <source>Ext_J3</source>
        <translation>Ext_J3</translation>
    </message>
    <message>
        <source>Ext_J4</source>
        <translation>Ext_J4</translation>
    </message>
    <message>
        <source>Ext_J5</source>
        <translation>Ext_J5</translation>
    </message>
    <message>
        <source>VL</source>
        <translation>线速度</translation>
    </message>
    <message>
        <source>VJ</source>
        <translation>关节速度</translation>
    </message>
    <message>
        <source>Acc</source>
        <translation>加速度</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>减速度</translation>
    </message>
    <message>
        <source>Ext_V</source>
        <translation>外部轴速度</translation>
    </message>
    <message>
        <source>Ext_Acc</source>
        <translation>外部轴加速度</translation>
    </message>
    <message>
        <source>Ext_Dec</source>
        <translation>外部轴减速度</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>RZ</source>
        <translation>RZ</translation>
    </message>
    <message>
        <source>RY</source>
        <translation>RY</translation>
    </message>
    <message>
        <source>RX</source>
        <translation>RX</translation>
    </message>
    <message>
        <source>CP</source>
        <translation>过渡百分比</translation>
    </message>
    <message>
        <source>Zone_S</source>
        <translation>过渡距离</translation>
    </message>
    <message>
        <source>Ext_Z</source>
        <translation>外部轴过渡</translation>
    </message>
    <message>
        <source>LimZ</source>
        <translation>限高</translation>
    </message>
    <message>
        <source>ArchS</source>
        <translation>起始抬升</translation>
    </message>
    <message>
        <source>ArchE</source>
        <translation>终点下降</translation>
    </message>
    <message>
        <source>PreflowTime</source>
        <translation>提前送气时间</translation>
    </message>
    <message>
        <source>PostflowTime</source>
        <translation>滞后送气时间</translation>
    </message>
    <message>
        <source>IngArcWirefeed</source>
        <translation>起弧电流</translation>
    </message>
    <message>
        <source>IngArcVoltage</source>
        <translation>起弧电压</translation>
    </message>
    <message>
        <source>IngArcTime</source>
        <translation>起弧时间</translation>
    </message>
    <message>
        <source>FilArcWirefeed</source>
        <translation>收弧电流</translation>
    </message>
    <message>
        <source>FilArcVoltage</source>
        <translation>收弧电压</translation>
    </message>
    <message>
        <source>FilArcTime</source>
        <translation>收弧时间</translation>
    </message>
    <message>
        <source>ScrapeStart</source>
        <translation>划擦起弧</translation>
    </message>
    <message>
        <source>PostprocessingTime</source>
        <translation>后处理时间</translation>
    </message>
    <message>
        <source>WeldSpeed</source>
        <translation>焊接速度</translation>
    </message>
    <message>
        <source>WeldWirefeed</source>
        <translation>焊接电流</translation>
    </message>
    <message>
        <source>WeldVoltage</source>
        <translation>焊接电压</translation>
    </message>
    <message>
        <source>WeldMode</source>
        <translation>焊接模式</translation>
    </message>
    <message>
        <source>WeaveShape</source>
        <translation>摆动形状</translation>
    </message>
    <message>
        <source>WeaveOri</source>
        <translation>摆动方向</translation>
    </message>
    <message>
        <source>WeaveLength</source>
        <translation>摆动长度</translation>
    </message>
    <message>
        <source>WeaveWidth</source>
        <translation>摆动宽度</translation>
    </message>
    <message>
        <source>WeaveHeight</source>
        <translation>摆动高度</translation>
    </message>
    <message>
        <source>WeaveLeft</source>
        <translation>左侧停留</translation>
    </message>
    <message>
        <source>WeaveCenter</source>
        <translation>中间停留</translation>
    </message>
    <message>
        <source>WeaveRight</source>
        <translation>右侧停留</translation>
    </message>
    <message>
        <source>WeaveAmgleZ</source>
        <translation>摆动Z向角度</translation>
    </message>
    <message>
        <source>value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Y_Bit0</source>
        <translation>Y_Bit0</translation>
    </message>
    <message>
        <source>Y_Bit1</source>
        <translation>Y_Bit1</translation>
    </message>
    <message>
        <source>Y_Bit2</source>
        <translation>Y_Bit2</translation>
    </message>
    <message>
        <source>Y_Bit3</source>
        <translation>Y_Bit3</translation>
    </message>
    <message>
        <source>Y_Bit4</source>
        <translation>Y_Bit4</translation>
    </message>
    <message>
        <source>Y_Bit5</source>
        <translation>Y_Bit5</translation>
    </message>
    <message>
        <source>Y_Bit6</source>
        <translation>Y_Bit6</translation>
    </message>
    <message>
        <source>Y_Bit7</source>
        <translation>Y_Bit7</translation>
    </message>
    <message>
        <source>X_Bit0</source>
        <translation>X_Bit0</translation>
    </message>
    <message>
        <source>X_Bit1</source>
        <translation>X_Bit1</translation>
    </message>
    <message>
        <source>X_Bit2</source>
        <translation>X_Bit2</translation>
    </message>
    <message>
        <source>X_Bit3</source>
        <translation>X_Bit3</translation>
    </message>
    <message>
        <source>X_Bit4</source>
        <translation>X_Bit4</translation>
    </message>
    <message>
        <source>X_Bit5</source>
        <translation>X_Bit5</translation>
    </message>
    <message>
        <source>X_Bit6</source>
        <translation>X_Bit6</translation>
    </message>
    <message>
        <source>X_Bit7</source>
        <translation>X_Bit7</translation>
    </message>
    <message>
        <source>conditionType</source>
        <translation>条件类型</translation>
    </message>
    <message>
        <source>delayTime</source>
        <translation>延时时间</translation>
    </message>
    <message>
        <source>outValue</source>
        <translation>输出值</translation>
    </message>
    <message>
        <source>outIndex</source>
        <translation>输出序号</translation>
    </message>
    <message>
        <source>signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>outType</source>
        <translation>输出类型</translation>
    </message>
    <message>
        <source>J1</source>
        <translation>J1</translation>
    </message>
    <message>
        <source>J2</source>
        <translation>J2</translation>
    </message>
    <message>
        <source>J3</source>
        <translation>J3</translation>
    </message>
    <message>
        <source>J4</source>
        <translation>J4</translation>
    </message>
    <message>
        <source>J5</source>
        <translation>J5</translation>
    </message>
    <message>
        <source>J6</source>
        <translation>J6</translation>
    </message>
    <message>
        <source>pattern</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>motor</source>
        <translation>电机</translation>
    </message>
    <message>
        <source>operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Mechanical</source>
        <translation>机械单元</translation>
    </message>
    <message>
        <source>CoordinateAxis</source>
        <translation>坐标轴</translation>
    </message>
    <message>
        <source>operating</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>backups</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>commu</source>
        <translation>通讯</translation>
    </message>
    <message>
        <source>power</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>robot</source>
        <translation>机器人</translation>
    </message>
    <message>
        <source>inching Para</source>
        <translation>点动参数</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>user</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>key</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>technology</source>
        <translation>工艺</translation>
    </message>
    <message>
        <source>timeAndlanguage</source>
        <translation>时间语言</translation>
    </message>
    <message>
        <source>teachingSet</source>
        <translation>示教设置</translation>
    </message>
    <message>
        <source>PowerSet</source>
        <translation>权限设置</translation>
    </message>
    <message>
        <source>The language could not be stored; it stays as it is.</source>
        <translation>语言未能保存，保持不变。</translation>
    </message>
    <message>
        <source>The project was not renamed: the name must be a name of the robot language of at most 19 characters that no other project has.</source>
        <translation>工程未重命名：名称必须是机器人语言的名称，最多19个字符，且不能与其他工程重名。</translation>
    </message>
    <message>
        <source>projectLead</source>
        <translation>工程导入</translation>
    </message>
    <message>
        <source>projectDerive</source>
        <translation>工程导出</translation>
    </message>
    <message>
        <source>project</source>
        <translation>工程</translation>
    </message>
    <message>
        <source>item setting</source>
        <translation>项目设置</translation>
    </message>
    <message>
        <source>projectName</source>
        <translation>工程名称</translation>
    </message>
    <message>
        <source>Import (export) successful!</source>
        <translation>导入（导出）成功！</translation>
    </message>
    <message>
        <source>Import (export) failed!</source>
        <translation>导入（导出）失败！</translation>
    </message>
    <message>
        <source>result:</source>
        <translation>结果：</translation>
    </message>
    <message>
        <source>schedule:</source>
        <translation>进度：</translation>
    </message>
    <message>
        <source>hint:</source>
        <translation>提示：</translation>
    </message>
    <message>
        <source>USB flash drive does not exist!</source>
        <translation>U盘不存在！</translation>
    </message>
    <message>
        <source>USB disk loading success!</source>
        <translation>U盘加载成功！</translation>
    </message>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>eject USB drive</source>
        <translation>弹出U盘</translation>
    </message>
    <message>
        <source>Are you sure to eject the USB drive?</source>
        <translation>确定要弹出U盘吗？</translation>
    </message>
    <message>
        <source>The USB drive could not be ejected. Do not remove it yet.</source>
        <translation>U盘未能弹出。请先不要拔出。</translation>
    </message>
    <message>
        <source>time and language</source>
        <translation>时间和语言</translation>
    </message>
    <message>
        <source>change</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Automatic setting time:</source>
        <translation>自动设置时间：</translation>
    </message>
    <message>
        <source>time and date</source>
        <translation>时间和日期</translation>
    </message>
    <message>
        <source>language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>set the date and time manually</source>
        <translation>手动设置日期和时间</translation>
    </message>
    <message>
        <source>curDateandTime</source>
        <translation>当前日期和时间</translation>
    </message>
    <message>
        <source>Change the time and date</source>
        <translation>修改时间和日期</translation>
    </message>
    <message>
        <source>change the date</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>current time</source>
        <translation>当前时间</translation>
    </message>
    <message>
        <source>change time</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>The controller clock could not be set.</source>
        <translation>控制器时钟未能设置。</translation>
    </message>
    <message>
        <source>You can activate the language to view the content of the application in the local language</source>
        <translation>您可以启用一种语言，以该语言查看应用程序的内容</translation>
    </message>
    <message>
        <source>System language switching</source>
        <translation>系统语言切换</translation>
    </message>
    <message>
        <source>The application will restart after switching languages; Do you want to continue?</source>
        <translation>切换语言后应用程序将重新启动；是否继续？</translation>
    </message>
    <message>
        <source>System language switching error, no existing language is selected</source>
        <translation>系统语言切换错误，未选择现有语言</translation>
    </message>
    <message>
        <source>Power Setting</source>
        <translation>权限设置</translation>
    </message>
    <message>
        <source>Operational permissions</source>
        <translation>操作权限</translation>
    </message>
    <message>
        <source>Wether to modify operator and engineer Operational permissions?</source>
        <translation>是否修改操作员和工程师的操作权限？</translation>
    </message>
    <message>
        <source>The operational permissions could not be stored.</source>
        <translation>操作权限未能保存。</translation>
    </message>
    <message>
        <source>power</source>
        <comment>power supply tab</comment>
        <translation>电源</translation>
    </message>
    <message>
        <source>connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>disconnect</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>Controller connection</source>
        <translation>控制器连接</translation>
    </message>
    <message>
        <source>Controller connected successfully</source>
        <translation>控制器连接成功。</translation>
    </message>
    <message>
        <source>Controller connected repetition</source>
        <translation>控制器已连接，请勿重复连接。</translation>
    </message>
    <message>
        <source>Controller connected fail</source>
        <translation>控制器连接失败。</translation>
    </message>
    <message>
        <source>port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>sleep</source>
        <translation>休眠</translation>
    </message>
    <message>
        <source>calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>power operation</source>
        <translation>电源操作</translation>
    </message>
    <message>
        <source>lighting Form</source>
        <translation>常亮</translation>
    </message>
    <message>
        <source>screen time:</source>
        <translation>熄屏时间：</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>screen luminance:</source>
        <translation>屏幕亮度：</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>locking</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>HandPulse</source>
        <translation>手轮</translation>
    </message>
    <message>
        <source>Para</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>speedTorque</source>
        <translation>速度力矩</translation>
    </message>
    <message>
        <source>entire</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The positioning completion width in the servo or axis parameters does not suit the axis, so the controller cannot judge when a move has finished</source>
        <translation>伺服或轴参数中的定位完成宽度不适合该轴，控制器无法判断运动何时完成</translation>
    </message>
    <message>
        <source>Check the positioning completion width of the axis in the parameters, set a value suitable for the axis and restart the move</source>
        <translation>检查参数中该轴的定位完成宽度，设置适合该轴的值后重新运动</translation>
    </message>
    <message>
        <source>An external axis joint has moved beyond its soft limit range</source>
        <translation>外部轴关节运动超出了其软限位范围</translation>
    </message>
    <message>
        <source>Jog the external axis back inside its soft limits and check the soft limit settings of the external axis</source>
        <translation>将外部轴点动回软限位范围内，并检查外部轴的软限位设置</translation>
    </message>
    <message>
        <source>The external axis system could not be enabled: one of its axes did not report enabled</source>
        <translation>外部轴系统无法使能：其中某个轴未报告已使能</translation>
    </message>
    <message>
        <source>Check the servo drives, cables and alarms of the external axes, clear any servo alarm and enable again</source>
        <translation>检查外部轴的伺服驱动器、线缆和报警，清除伺服报警后重新使能</translation>
    </message>
    <message>
        <source>A motor parameter of an axis is 0, so the controller cannot convert between motor and joint values</source>
        <translation>某个轴的电机参数为0，控制器无法在电机值和关节值之间换算</translation>
    </message>
    <message>
        <source>Check the motor parameters of every axis (reduction ratio, encoder resolution and the like) and enter the correct non-zero values</source>
        <translation>检查各轴的电机参数（减速比、编码器分辨率等），填入正确的非零值</translation>
    </message>
    <message>
        <source>The pulses computed for the robot axes are not valid numbers, usually after an invalid target point or parameter</source>
        <translation>为机器人各轴计算出的脉冲不是有效数值，通常由无效的目标点或参数引起</translation>
    </message>
    <message>
        <source>Check the target points and the robot parameters of the running instruction, correct invalid values and run again</source>
        <translation>检查正在运行的指令的目标点和机器人参数，修正无效值后重新运行</translation>
    </message>
    <message>
        <source>The pulses computed for an external axis are not valid numbers, usually after an invalid target point or parameter</source>
        <translation>为外部轴计算出的脉冲不是有效数值，通常由无效的目标点或参数引起</translation>
    </message>
    <message>
        <source>Check the external axis target points and the external axis parameters, correct invalid values and run again</source>
        <translation>检查外部轴目标点和外部轴参数，修正无效值后重新运行</translation>
    </message>
    <message>
        <source>The belt is bound to a workpiece coordinate system number that does not exist or is out of range</source>
        <translation>传送带绑定的工件坐标系编号不存在或超出范围</translation>
    </message>
    <message>
        <source>Check the workpiece coordinate system number bound to the belt and set the number of a calibrated workpiece coordinate system</source>
        <translation>检查传送带绑定的工件坐标系编号，设置为已标定的工件坐标系编号</translation>
    </message>
    <message>
        <source>The pulse equivalent of the belt encoder (distance per pulse) is set to an invalid value</source>
        <translation>传送带编码器的脉冲当量（每个脉冲对应的距离）设置为无效值</translation>
    </message>
    <message>
        <source>Check the belt encoder pulse equivalent in the belt settings and set the value measured for this belt</source>
        <translation>检查传送带设置中的编码器脉冲当量，设置为该传送带的实测值</translation>
    </message>
    <message>
        <source>The stop distance or the lower bound of the trigger range in the belt settings does not fit the belt&apos;s working range</source>
        <translation>传送带设置中的停止距离或触发范围下限与传送带工作范围不符</translation>
    </message>
    <message>
        <source>Check the stop distance and the trigger lower bound in the belt settings and set values inside the belt&apos;s working range</source>
        <translation>检查传送带设置中的停止距离和触发下限，设置在传送带工作范围内的值</translation>
    </message>
    <message>
        <source>The measured belt speed is outside the range the robot can follow</source>
        <translation>测得的传送带速度超出机器人可跟随的范围</translation>
    </message>
    <message>
        <source>Check the belt speed, the encoder signal and the pulse equivalent; reduce the belt speed if it is higher than the robot can follow</source>
        <translation>检查传送带速度、编码器信号和脉冲当量；若速度高于机器人可跟随的速度，请降低传送带速度</translation>
    </message>
    <message>
        <source>No belt is assigned to the workpiece the program refers to</source>
        <translation>程序引用的工件没有分配传送带</translation>
    </message>
    <message>
        <source>Check that the workpiece number in the program is bound to a configured belt</source>
        <translation>检查程序中的工件编号是否已绑定到已配置的传送带</translation>
    </message>
    <message>
        <source>The robot&apos;s end is close to the edge of the space its arm can reach</source>
        <translation>机器人末端接近手臂可达空间的边缘</translation>
    </message>
    <message>
        <source>Move the target points further inside the workspace or change the robot&apos;s position relative to the work</source>
        <translation>将目标点移到工作空间内侧，或调整机器人与工件的相对位置</translation>
    </message>
    <message>
        <source>The path takes the robot into more than one singular configuration at once, where the joints cannot follow the path</source>
        <translation>路径使机器人同时进入多个奇异位形，关节无法跟随路径</translation>
    </message>
    <message>
        <source>Change the path or the tool orientation so that the robot passes the singular regions one at a time or avoids them</source>
        <translation>修改路径或工具姿态，使机器人逐个通过或避开奇异区域</translation>
    </message>
    <message>
        <source>The wrist centre comes close to the axis of joint 1 (shoulder singularity)</source>
        <translation>腕部中心接近关节1的轴线（肩部奇异）</translation>
    </message>
    <message>
        <source>Change the path or the robot&apos;s position so that the wrist centre stays away from the axis of joint 1, or use a joint move there</source>
        <translation>修改路径或机器人位置，使腕部中心远离关节1轴线，或在该处改用关节运动</translation>
    </message>
    <message>
        <source>The arm is close to fully stretched or fully folded (elbow singularity)</source>
        <translation>手臂接近完全伸直或完全折叠（肘部奇异）</translation>
    </message>
    <message>
        <source>Change the path so that the arm does not stretch or fold completely, or use a joint move there</source>
        <translation>修改路径，避免手臂完全伸直或折叠，或在该处改用关节运动</translation>
    </message>
    <message>
        <source>Joints 4 and 6 come into line, joint 5 being near 0 degrees (wrist singularity)</source>
        <translation>关节4与关节6接近共线，关节5接近0度（腕部奇异）</translation>
    </message>
    <message>
        <source>Change the tool orientation along the path so that joint 5 stays away from 0 degrees, or use a joint move there</source>
        <translation>修改路径上的工具姿态，使关节5远离0度，或在该处改用关节运动</translation>
    </message>
    <message>
        <source>Following the path needs a joint speed above the joint&apos;s maximum speed</source>
        <translation>跟随路径需要的关节速度超过了该关节的最大速度</translation>
    </message>
    <message>
        <source>Reduce the programmed speed or the orientation change along the path, or avoid paths near singularities</source>
        <translation>降低编程速度或路径上的姿态变化，或避开奇异点附近的路径</translation>
    </message>
    <message>
        <source>The wrist singularity avoidance type given to the rcPath instruction is not one of the supported types</source>
        <translation>rcPath指令给定的腕部奇异规避类型不是支持的类型</translation>
    </message>
    <message>
        <source>Check the singularity avoidance type in the rcPath instruction and set a supported type</source>
        <translation>检查rcPath指令中的奇异规避类型，设置为支持的类型</translation>
    </message>
    <message>
        <source>The&#xa0;address&#xa0;flag&#xa0;bit&#xa0;of&#xa0;the&#xa0;JSON&#xa0;command&#xa0;sent&#xa0;by&#xa0;the&#xa0;host&#xa0;is&#xa0;not&#xa0;set&#xa0;as&#xa0;the&#xa0;command&#xa0;exchange&#xa0;expects</source>
        <translation>上位机发送的JSON指令的地址标志位不符合指令交换的要求</translation>
    </message>
    <message>
        <source>Send the command again; if the alarm returns, check that the pendant or host software and the controller versions match</source>
        <translation>重新发送指令；若报警再次出现，检查示教器或上位机软件与控制器版本是否匹配</translation>
    </message>
    <message>
        <source>The&#xa0;controller&#xa0;could&#xa0;not&#xa0;read&#xa0;the&#xa0;address&#xa0;of&#xa0;the&#xa0;JSON&#xa0;command&#xa0;from&#xa0;the&#xa0;command&#xa0;area</source>
        <translation>控制器无法从指令区读取JSON指令的地址</translation>
    </message>
    <message>
        <source>Send the command again; if the alarm returns, check the connection to the controller and restart the controller</source>
        <translation>重新发送指令；若报警再次出现，检查与控制器的连接并重启控制器</translation>
    </message>
    <message>
        <source>The&#xa0;JSON&#xa0;command&#xa0;the&#xa0;controller&#xa0;read&#xa0;from&#xa0;the&#xa0;command&#xa0;area&#xa0;holds&#xa0;no&#xa0;data</source>
        <translation>控制器从指令区读到的JSON指令没有数据</translation>
    </message>
    <message>
        <source>Send the command again; if the alarm returns, check that the host writes the command data before its flag</source>
        <translation>重新发送指令；若报警再次出现，检查上位机是否先写指令数据再写标志</translation>
    </message>
    <message>
        <source>The&#xa0;JSON&#xa0;command&#xa0;could&#xa0;not&#xa0;be&#xa0;taken&#xa0;apart&#xa0;into&#xa0;its&#xa0;fields,&#xa0;so&#xa0;its&#xa0;content&#xa0;is&#xa0;not&#xa0;as&#xa0;the&#xa0;controller&#xa0;expects</source>
        <translation>JSON指令无法拆解成各字段，其内容不符合控制器的要求</translation>
    </message>
    <message>
        <source>Check that the host sends commands in the format of the controller version, then send the command again</source>
        <translation>检查上位机发送的指令格式是否符合控制器版本，然后重新发送</translation>
    </message>
    <message>
        <source>More&#xa0;JSON&#xa0;commands&#xa0;arrived&#xa0;than&#xa0;the&#xa0;controller&apos;s&#xa0;command&#xa0;queue&#xa0;holds</source>
        <translation>到达的JSON指令超过了控制器指令队列的容量</translation>
    </message>
    <message>
        <source>Send commands more slowly or wait for the replies before sending the next ones</source>
        <translation>放慢发送指令的速度，或等待回复后再发送下一条</translation>
    </message>
    <message>
        <source>The&#xa0;controller&#xa0;could&#xa0;not&#xa0;allocate&#xa0;memory&#xa0;while&#xa0;handling&#xa0;the&#xa0;JSON&#xa0;command</source>
        <translation>控制器处理JSON指令时无法分配内存</translation>
    </message>
    <message>
        <source>Restart the controller; if the alarm returns, note the code and the event log and contact service</source>
        <translation>重启控制器；若报警再次出现，记下代码和事件日志并联系售后服务</translation>
    </message>
    <message>
        <source>More&#xa0;functions&#xa0;were&#xa0;registered&#xa0;with&#xa0;the&#xa0;command&#xa0;exchange&#xa0;than&#xa0;the&#xa0;controller&#xa0;allows</source>
        <translation>向指令交换注册的函数超过控制器允许的数量</translation>
    </message>
    <message>
        <source>Restart the controller; if the alarm returns, check the controller version and contact service</source>
        <translation>重启控制器；若报警再次出现，检查控制器版本并联系售后服务</translation>
    </message>
    <message>
        <source>The&#xa0;controller&#xa0;could&#xa0;not&#xa0;create&#xa0;the&#xa0;JSON&#xa0;text&#xa0;of&#xa0;its&#xa0;reply</source>
        <translation>控制器无法创建回复消息的JSON文本</translation>
    </message>
    <message>
        <source>Send the command again; if the alarm returns, restart the controller</source>
        <translation>重新发送指令；若报警再次出现，请重启控制器</translation>
    </message>
    <message>
        <source>The&#xa0;controller&#xa0;could&#xa0;not&#xa0;put&#xa0;the&#xa0;command&#xa0;into&#xa0;its&#xa0;queue</source>
        <translation>控制器无法将指令放入队列</translation>
    </message>
    <message>
        <source>Wait until running commands have finished and send the command again</source>
        <translation>等待正在执行的指令完成后重新发送</translation>
    </message>
    <message>
        <source>The&#xa0;controller&#xa0;could&#xa0;not&#xa0;write&#xa0;the&#xa0;data&#xa0;of&#xa0;the&#xa0;command</source>
        <translation>控制器无法写入指令的数据</translation>
    </message>
    <message>
        <source>Check the values of the command and send it again; restart the controller if the alarm returns</source>
        <translation>检查指令的数值后重新发送；若报警再次出现请重启控制器</translation>
    </message>
    <message>
        <source>The&#xa0;command&#xa0;sets&#xa0;a&#xa0;parameter&#xa0;at&#xa0;the&#xa0;end&#xa0;of&#xa0;the&#xa0;data&#xa0;write&#xa0;address&#xa0;range</source>
        <translation>指令在写数据地址范围的末尾设置了参数</translation>
    </message>
    <message>
        <source>Check the address and the length of the data to write so that they stay inside the writable range</source>
        <translation>检查要写入数据的地址和长度，使其保持在可写范围内</translation>
    </message>
    <message>
        <source>The&#xa0;controller&#xa0;could&#xa0;not&#xa0;create&#xa0;the&#xa0;JSON&#xa0;data&#xa0;of&#xa0;the&#xa0;command</source>
        <translation>控制器无法创建指令的JSON数据</translation>
    </message>
    <message>
        <source>The&#xa0;command&#xa0;asks&#xa0;to&#xa0;write&#xa0;data&#xa0;but&#xa0;its&#xa0;content&#xa0;is&#xa0;empty</source>
        <translation>指令要求写入数据但其内容为空</translation>
    </message>
    <message>
        <source>Check that the command carries the values to write and send it again</source>
        <translation>检查指令是否带有要写入的数值，然后重新发送</translation>
    </message>
    <message>
        <source>An internal error of the controller occurred; the alarm code names the failing step</source>
        <translation>控制器发生内部错误；报警代码指明出错的步骤</translation>
    </message>
    <message>
        <source>Note the alarm code and the event log entries around it, restart the controller, and contact service if the alarm returns</source>
        <translation>记下报警代码及其前后的事件日志，重启控制器，若报警再次出现请联系售后服务</translation>
    </message>
    <message>
        <source>The motion instruction has no acceleration, or an acceleration of 0</source>
        <translation>运动指令没有设置加速度，或加速度为0</translation>
    </message>
    <message>
        <source>Set the acceleration in the speed data of the motion instruction</source>
        <translation>在运动指令的速度数据中设置加速度</translation>
    </message>
    <message>
        <source>The workpiece coordinate system number of the instruction is outside the supported range</source>
        <translation>指令中的工件坐标系编号超出支持范围</translation>
    </message>
    <message>
        <source>Check the workpiece (user) coordinate system number in the instruction and use a number of a defined coordinate system</source>
        <translation>检查指令中的工件（用户）坐标系编号，使用已定义坐标系的编号</translation>
    </message>
    <message>
        <source>The path comes close to a singular configuration of the robot</source>
        <translation>路径接近机器人的奇异位形</translation>
    </message>
    <message>
        <source>Change the target points or the tool orientation to keep away from the singularity, or use a joint move there</source>
        <translation>修改目标点或工具姿态以远离奇异点，或在该处改用关节运动</translation>
    </message>
    <message>
        <source>A linear or circular path to the target passes through a singular configuration</source>
        <translation>到达目标的直线或圆弧路径穿过奇异位形</translation>
    </message>
    <message>
        <source>Reach the target with a joint move, or add intermediate points that go around the singularity</source>
        <translation>用关节运动到达目标，或增加绕开奇异点的中间点</translation>
    </message>
    <message>
        <source>A motion instruction was started while the controller&apos;s error flag SM3004 was still set</source>
        <translation>控制器错误标志SM3004仍置位时启动了运动指令</translation>
    </message>
    <message>
        <source>Clear the error (find and remove its cause first), then run the motion instruction again</source>
        <translation>先排除原因并清除错误，然后重新运行运动指令</translation>
    </message>
    <message>
        <source>A motion instruction was started while the robot was still moving (SM3001 ON)</source>
        <translation>机器人仍在运动时（SM3001为ON）启动了运动指令</translation>
    </message>
    <message>
        <source>Wait until the robot has stopped before the next motion instruction, or check the program&apos;s wait conditions</source>
        <translation>等待机器人停止后再执行下一条运动指令，或检查程序的等待条件</translation>
    </message>
    <message>
        <source>A motion instruction was started while the robot was not enabled</source>
        <translation>机器人未使能时启动了运动指令</translation>
    </message>
    <message>
        <source>Enable the servos and run the motion instruction again</source>
        <translation>使能伺服后重新运行运动指令</translation>
    </message>
    <message>
        <source>The RB instruction was executed before the robot reached the position set for smoothing (SM3009 OFF)</source>
        <translation>机器人到达平滑设定位置（SM3009为OFF）之前执行了RB指令</translation>
    </message>
    <message>
        <source>Check the smoothing setting of the preceding motion and let the robot reach the smoothing position before the RB instruction</source>
        <translation>检查前一段运动的平滑设置，让机器人到达平滑位置后再执行RB指令</translation>
    </message>
    <message>
        <source>A new RB instruction was given while a deceleration under the previous RB instruction was still running</source>
        <translation>上一条RB指令下的减速仍在进行时又给出了新的RB指令</translation>
    </message>
    <message>
        <source>Let the deceleration finish (SM3001) before giving the next RB instruction</source>
        <translation>等待减速完成（SM3001）后再给出下一条RB指令</translation>
    </message>
    <message>
        <source>No joint solution exists for the target position, usually because it is out of reach or at a singularity</source>
        <translation>目标位置没有关节解，通常因为目标超出可达范围或处于奇异点</translation>
    </message>
    <message>
        <source>Check that the target point is within reach, the tool and coordinate system numbers are right, and teach the point again if needed</source>
        <translation>检查目标点是否可达、工具号和坐标系号是否正确，必要时重新示教该点</translation>
    </message>
    <message>
        <source>The programmed joint speed is above the maximum speed the axis allows</source>
        <translation>编程的关节速度超过了该轴允许的最大速度</translation>
    </message>
    <message>
        <source>Reduce the joint speed of the instruction</source>
        <translation>降低指令的关节速度</translation>
    </message>
    <message>
        <source>More motion instructions were queued for interpolation than the queue holds</source>
        <translation>排队等待插补的运动指令超过了队列容量</translation>
    </message>
    <message>
        <source>Reduce the number of short motion instructions given in a row, or add waits so the queue can drain</source>
        <translation>减少连续给出的短运动指令数量，或加入等待使队列排空</translation>
    </message>
    <message>
        <source>The time set for a speed change is invalid or too short for the change</source>
        <translation>变速时间设置无效或对该次变速来说过短</translation>
    </message>
    <message>
        <source>Check the speed change time in the instruction and set a longer, valid time</source>
        <translation>检查指令中的变速时间，设置更长的有效时间</translation>
    </message>
    <message>
        <source>The instruction uses the Euler angle mode, which six-axis robots do not support</source>
        <translation>指令使用了欧拉角模式，六轴机器人不支持该模式</translation>
    </message>
    <message>
        <source>Use the orientation mode supported for this robot in the instruction</source>
        <translation>在指令中使用该机器人支持的姿态模式</translation>
    </message>
    <message>
        <source>The controller&apos;s bus communication cycle to the drives was not kept</source>
        <translation>控制器与驱动器之间的总线通讯周期未能保持</translation>
    </message>
    <message>
        <source>Check the bus cables and connections to the drives; restart the controller and contact service if the alarm returns</source>
        <translation>检查通往驱动器的总线线缆和连接；重启控制器，若报警再次出现请联系售后服务</translation>
    </message>
    <message>
        <source>The controller could not plan the trajectory of the motion instruction</source>
        <translation>控制器无法规划该运动指令的轨迹</translation>
    </message>
    <message>
        <source>Check the target points, speeds and transitions of the instruction; teach the points again if they are doubtful</source>
        <translation>检查指令的目标点、速度和过渡设置；点位可疑时重新示教</translation>
    </message>
    <message>
        <source>A weaving parameter of the instruction (shape, length, width, height or dwell) is missing or out of its range</source>
        <translation>指令的摆动参数（形状、长度、宽度、高度或停留）缺失或超出范围</translation>
    </message>
    <message>
        <source>Check the weave data used by the instruction and correct the values out of range</source>
        <translation>检查指令使用的摆动数据，修正超出范围的值</translation>
    </message>
    <message>
        <source>After the weave length was changed, the weaving parameters derived from it could not be computed</source>
        <translation>修改摆长后，由其推导的摆动参数无法计算</translation>
    </message>
    <message>
        <source>Check the new weave length against the path length and the other weave data and set consistent values</source>
        <translation>对照路径长度和其它摆动数据检查新的摆长，设置一致的值</translation>
    </message>
    <message>
        <source>The time of a weaving cycle could not be computed from the weave data and the welding speed</source>
        <translation>无法根据摆动数据和焊接速度计算摆动周期时间</translation>
    </message>
    <message>
        <source>Check the weave length, the dwell times and the welding speed and set values that fit together</source>
        <translation>检查摆长、停留时间和焊接速度，设置相互匹配的值</translation>
    </message>
    <message>
        <source>The weaving displacement across the path could not be interpolated</source>
        <translation>横向于路径的摆动位移无法插补</translation>
    </message>
    <message>
        <source>Check the weave width, height and shape and the path of the weld; teach the weld points again if needed</source>
        <translation>检查摆动宽度、高度、形状以及焊缝路径；必要时重新示教焊缝点</translation>
    </message>
    <message>
        <source>Two adjacent path segments without a transition meet at an angle, which the weaving cannot follow</source>
        <translation>两段相邻且无过渡的轨迹呈角度相接，摆动无法跟随</translation>
    </message>
    <message>
        <source>Add a transition between the segments or split the weld at the corner</source>
        <translation>在两段轨迹之间增加过渡，或在拐角处将焊缝分段</translation>
    </message>
    <message>
        <source>The simple pendulum (single weave) count of the instruction is above the allowed number</source>
        <translation>指令的单摆次数超过允许数量</translation>
    </message>
    <message>
        <source>Reduce the number of weave cycles or split the weld into shorter welds</source>
        <translation>减少摆动周期数，或将焊缝分成较短的几段</translation>
    </message>
    <message>
        <source>The plane of the weaving could not be computed from the path and the tool orientation</source>
        <translation>无法根据路径和工具姿态计算摆动平面</translation>
    </message>
    <message>
        <source>Check the tool orientation and the weave direction setting; avoid a tool axis parallel to the path</source>
        <translation>检查工具姿态和摆动方向设置；避免工具轴线与路径平行</translation>
    </message>
    <message>
        <source>The weaving plane changes too fast between consecutive interpolation points</source>
        <translation>相邻插补点之间摆动平面变化过快</translation>
    </message>
    <message>
        <source>Smooth the tool orientation change along the weld or lower the welding speed</source>
        <translation>使焊缝上的工具姿态变化更平缓，或降低焊接速度</translation>
    </message>
    <message>
        <source>Weaving with an arc was requested with an external axis motion mode other than 0 or 1</source>
        <translation>在外部轴运动模式不是0或1时请求了摆弧</translation>
    </message>
    <message>
        <source>Set the external axis motion mode of the instruction to 0 or 1, or switch off the arc weaving</source>
        <translation>将指令的外部轴运动模式设为0或1，或关闭摆弧</translation>
    </message>
    <message>
        <source>An attribute of the coordinated arc weaving with the external axis is invalid</source>
        <translation>与外部轴协同摆弧的某个属性无效</translation>
    </message>
    <message>
        <source>Check the coordinated motion and weaving attributes of the instruction and correct them</source>
        <translation>检查指令的协同运动和摆动属性并加以修正</translation>
    </message>
    <message>
        <source>The RCPATH instruction could not be carried out</source>
        <translation>RCPATH指令无法执行</translation>
    </message>
    <message>
        <source>Check the path data and parameters of the RCPATH instruction; the alarms logged before it name the cause</source>
        <translation>检查RCPATH指令的路径数据和参数；在它之前记录的报警会指出原因</translation>
    </message>
    <message>
        <source>The number of processing points given to the RCPATH instruction is not valid</source>
        <translation>给RCPATH指令的加工点数量无效</translation>
    </message>
    <message>
        <source>Check the point count of the RCPATH instruction against the points actually provided</source>
        <translation>对照实际提供的点数检查RCPATH指令的点数设置</translation>
    </message>
    <message>
        <source>The RCPATH instruction was given more data points than it can take</source>
        <translation>给RCPATH指令的数据点超出其容量</translation>
    </message>
    <message>
        <source>Split the path into several RCPATH instructions with fewer points; contact the developer if it must stay in one</source>
        <translation>将路径拆分成点数较少的多条RCPATH指令；若必须保持为一条请联系开发人员</translation>
    </message>
    <message>
        <source>The trajectory type given to the path instruction is not a supported type</source>
        <translation>给路径指令的轨迹类型不是支持的类型</translation>
    </message>
    <message>
        <source>Check the trajectory type in the instruction and set a supported one</source>
        <translation>检查指令中的轨迹类型并设置为支持的类型</translation>
    </message>
    <message>
        <source>The orientation changes too much between two adjacent processing points</source>
        <translation>相邻两个加工点之间姿态变化过大</translation>
    </message>
    <message>
        <source>Check the orientations of the processing points and add points or smooth the orientation change</source>
        <translation>检查各加工点的姿态，增加点或使姿态变化更平缓</translation>
    </message>
    <message>
        <source>The look-ahead planning of the path failed</source>
        <translation>路径的前瞻规划失败</translation>
    </message>
    <message>
        <source>Check the path points, speeds and orientation changes of the path; lower the speed or smooth the path</source>
        <translation>检查路径点、速度和姿态变化；降低速度或使路径更平滑</translation>
    </message>
    <message>
        <source>The backward pass of the look-ahead planning could not meet the speed limits of the path</source>
        <translation>前瞻规划的向后回溯无法满足路径的速度限制</translation>
    </message>
    <message>
        <source>Lower the path speed or remove very short segments and sharp corners from the path</source>
        <translation>降低路径速度，或去掉路径中很短的线段和尖角</translation>
    </message>
    <message>
        <source>Even after backtracking to the shortest allowed segment, the planned path cannot meet its limits</source>
        <translation>即使回溯到允许的最短线段，规划路径仍不能满足限制</translation>
    </message>
    <message>
        <source>Lower the path speed, smooth sharp corners or increase the spacing of the path points</source>
        <translation>降低路径速度、平滑尖角或增大路径点间距</translation>
    </message>
    <message>
        <source>A motion instruction was started while an RC path instruction was still running</source>
        <translation>RC路径指令仍在运行时启动了运动指令</translation>
    </message>
    <message>
        <source>Wait until the RC instruction has finished before starting the next motion instruction</source>
        <translation>等待RC指令完成后再启动下一条运动指令</translation>
    </message>
    <message>
        <source>Trajectory planning of the path&apos;s processing points failed (planning step 10109)</source>
        <translation>路径加工点的轨迹规划失败（规划步骤10109）</translation>
    </message>
    <message>
        <source>Check the processing points, speeds and orientation changes of the path and teach doubtful points again</source>
        <translation>检查路径的加工点、速度和姿态变化，重新示教可疑的点</translation>
    </message>
    <message>
        <source>Trajectory planning of the path&apos;s processing points failed (planning step 10110)</source>
        <translation>路径加工点的轨迹规划失败（规划步骤10110）</translation>
    </message>
    <message>
        <source>A cubic equation of the speed planning had no usable solution for the given path and speeds</source>
        <translation>速度规划中的一元三次方程对给定路径和速度没有可用解</translation>
    </message>
    <message>
        <source>Lower the speed or acceleration of the path, or lengthen very short segments</source>
        <translation>降低路径的速度或加速度，或加长很短的线段</translation>
    </message>
    <message>
        <source>Trajectory planning of the path&apos;s processing points failed (planning step 10112)</source>
        <translation>路径加工点的轨迹规划失败（规划步骤10112）</translation>
    </message>
    <message>
        <source>Trajectory planning of the path&apos;s processing points failed (planning step 10113)</source>
        <translation>路径加工点的轨迹规划失败（规划步骤10113）</translation>
    </message>
    <message>
        <source>The interpolator found no planned data in the trajectory buffer while the motion was running</source>
        <translation>运动过程中插补器在轨迹规划缓冲区中没有找到已规划的数据</translation>
    </message>
    <message>
        <source>Run the program again; if the alarm returns, note the code and the event log and contact service</source>
        <translation>重新运行程序；若报警再次出现，记下代码和事件日志并联系售后服务</translation>
    </message>
    <message>
        <source>The interpolation of the planned trajectory failed</source>
        <translation>已规划轨迹的插补失败</translation>
    </message>
    <message>
        <source>Check the target points and speeds of the instruction and run it again; contact service if it returns</source>
        <translation>检查指令的目标点和速度后重新运行；若再次出现请联系售后服务</translation>
    </message>
    <message>
        <source>The speed ratio set by the dynamic speed adjustment is below the smallest allowed ratio</source>
        <translation>动态速度调整设置的速度比例低于允许的最小比例</translation>
    </message>
    <message>
        <source>Increase the speed ratio of the dynamic adjustment</source>
        <translation>增大动态调整的速度比例</translation>
    </message>
    <message>
        <source>The rbgoon instruction was given in a state in which it cannot run</source>
        <translation>rbgoon指令在无法运行的状态下被执行</translation>
    </message>
    <message>
        <source>Check where rbgoon stands in the program and give it only in the state it needs</source>
        <translation>检查rbgoon在程序中的位置，只在其所需的状态下执行</translation>
    </message>
    <message>
        <source>The maximum speed given for the first processing point is invalid</source>
        <translation>第一个加工点给定的最大速度无效</translation>
    </message>
    <message>
        <source>Check the maximum speed of the first processing point and set a valid value</source>
        <translation>检查第一个加工点的最大速度并设置有效值</translation>
    </message>
    <message>
        <source>The maximum acceleration given for the first processing point is invalid</source>
        <translation>第一个加工点给定的最大加速度无效</translation>
    </message>
    <message>
        <source>Check the maximum acceleration of the first processing point and set a valid value</source>
        <translation>检查第一个加工点的最大加速度并设置有效值</translation>
    </message>
    <message>
        <source>The maximum jerk (rate of acceleration change) given for the first processing point is invalid</source>
        <translation>第一个加工点给定的最大加加速度无效</translation>
    </message>
    <message>
        <source>Check the maximum jerk of the first processing point and set a valid value</source>
        <translation>检查第一个加工点的最大加加速度并设置有效值</translation>
    </message>
    <message>
        <source>The orientation of the input processing data is not a unit quaternion</source>
        <translation>输入加工数据的姿态不是单位四元数</translation>
    </message>
    <message>
        <source>Check the orientation values of the processing data and normalise them or teach the points again</source>
        <translation>检查加工数据的姿态值，将其归一化或重新示教点位</translation>
    </message>
    <message>
        <source>A straight-line transition of the path failed, usually because the angle limit for transitions is set unreasonably</source>
        <translation>路径的直线过渡失败，通常是过渡角度限制设置不合理</translation>
    </message>
    <message>
        <source>Check the angle limit for path transitions and set a reasonable value</source>
        <translation>检查路径过渡的角度限制并设置合理的值</translation>
    </message>
    <message>
        <source>The angle limit for transitions of blended trajectories is set unreasonably</source>
        <translation>融合轨迹过渡的角度限制设置不合理</translation>
    </message>
    <message>
        <source>Check the angle limit for blended transitions and set a reasonable value</source>
        <translation>检查融合过渡的角度限制并设置合理的值</translation>
    </message>
    <message>
        <source>The hand configuration of the input data differs from that of the robot&apos;s current position</source>
        <translation>输入数据的手系与机器人当前位置的手系不同</translation>
    </message>
    <message>
        <source>Teach the points with the robot&apos;s current hand configuration, or move the robot to that configuration first</source>
        <translation>以机器人当前的手系示教点位，或先将机器人移到该手系</translation>
    </message>
    <message>
        <source>The path transition calculation produced a value that is not a number or infinite</source>
        <translation>路径过渡计算产生了非数值或无穷大的值</translation>
    </message>
    <message>
        <source>Check the path points for duplicate or invalid points and remove them</source>
        <translation>检查路径点中是否有重复或无效的点并将其删除</translation>
    </message>
    <message>
        <source>The size of the look-ahead processing window is out of its allowed range</source>
        <translation>前瞻处理窗口大小超出允许范围</translation>
    </message>
    <message>
        <source>Check the look-ahead window size and set a value in its allowed range</source>
        <translation>检查前瞻窗口大小并设置在允许范围内</translation>
    </message>
    <message>
        <source>The look-ahead attribute of the orientation could not be determined for the path</source>
        <translation>无法为路径确定姿态的前瞻属性</translation>
    </message>
    <message>
        <source>Check the orientations of the path points and the orientation look-ahead setting</source>
        <translation>检查路径点的姿态和姿态前瞻设置</translation>
    </message>
    <message>
        <source>The number of data points read at a time is out of its allowed range</source>
        <translation>单次读取的数据点数超出允许范围</translation>
    </message>
    <message>
        <source>Check the read count of the instruction and set a value in its allowed range</source>
        <translation>检查指令的读取数量并设置在允许范围内</translation>
    </message>
    <message>
        <source>The interpolation time of the motion could not be computed (step 10133)</source>
        <translation>运动的插补时间无法计算（步骤10133）</translation>
    </message>
    <message>
        <source>Check the speed, acceleration and distance of the motion; very short moves at high speed can cause it</source>
        <translation>检查运动的速度、加速度和距离；高速下的极短运动可能导致此问题</translation>
    </message>
    <message>
        <source>The interpolation time of the motion could not be computed (step 10134)</source>
        <translation>运动的插补时间无法计算（步骤10134）</translation>
    </message>
    <message>
        <source>The orientation look-ahead type of the blended trajectory is invalid</source>
        <translation>融合轨迹的姿态前瞻类型无效</translation>
    </message>
    <message>
        <source>Check the orientation look-ahead type of the blended motion and set a supported type</source>
        <translation>检查融合运动的姿态前瞻类型并设置为支持的类型</translation>
    </message>
    <message>
        <source>The Jump instruction was given with the external axis function on, which it does not support</source>
        <translation>Jump指令在外部轴功能开启时执行，而它不支持该功能</translation>
    </message>
    <message>
        <source>Switch off the external axis option of the Jump instruction or move the external axis with another instruction</source>
        <translation>关闭Jump指令的外部轴选项，或用其它指令移动外部轴</translation>
    </message>
    <message>
        <source>The Jump instruction was given with arc weaving on, which it does not support</source>
        <translation>Jump指令在摆弧开启时执行，而它不支持摆弧</translation>
    </message>
    <message>
        <source>Switch off the arc weaving for the Jump instruction</source>
        <translation>为Jump指令关闭摆弧</translation>
    </message>
    <message>
        <source>The LimZ height of the Jump instruction does not fit the start and target points</source>
        <translation>Jump指令的LimZ高度与起点和目标点不匹配</translation>
    </message>
    <message>
        <source>Set LimZ of the Jump instruction so that the lift clears both the start and the target point</source>
        <translation>设置Jump指令的LimZ，使抬升高度同时越过起点和目标点</translation>
    </message>
    <message>
        <source>A motion with external axes was started while the external axis system was not enabled</source>
        <translation>外部轴系统未使能时启动了带外部轴的运动</translation>
    </message>
    <message>
        <source>Enable the external axis system and run the instruction again</source>
        <translation>使能外部轴系统后重新运行指令</translation>
    </message>
    <message>
        <source>The calibration of the external axis failed or gave an unusable result</source>
        <translation>外部轴标定失败或结果不可用</translation>
    </message>
    <message>
        <source>Repeat the external axis calibration with well-spread, carefully taught points</source>
        <translation>用分布合理、仔细示教的点重新进行外部轴标定</translation>
    </message>
    <message>
        <source>The calibration of the positioner failed or gave an unusable result</source>
        <translation>变位机标定失败或结果不可用</translation>
    </message>
    <message>
        <source>Repeat the positioner calibration with well-spread, carefully taught points</source>
        <translation>用分布合理、仔细示教的点重新进行变位机标定</translation>
    </message>
    <message>
        <source>The external axis system number of the instruction is not a configured system</source>
        <translation>指令中的外部轴系统编号不是已配置的系统</translation>
    </message>
    <message>
        <source>Check the external axis system number in the instruction and use a configured one</source>
        <translation>检查指令中的外部轴系统编号，使用已配置的编号</translation>
    </message>
    <message>
        <source>The movement type set for the external axis is not a supported type</source>
        <translation>外部轴设置的运动类型不是支持的类型</translation>
    </message>
    <message>
        <source>Check the external axis movement type and set a supported one</source>
        <translation>检查外部轴运动类型并设置为支持的类型</translation>
    </message>
    <message>
        <source>During coordinated motion the external axis path changes too much between points</source>
        <translation>协同运动中外部轴路径在点之间变化过大</translation>
    </message>
    <message>
        <source>Add intermediate points or reduce the external axis movement between consecutive points</source>
        <translation>增加中间点，或减小相邻点之间外部轴的运动量</translation>
    </message>
    <message>
        <source>An instruction that needs the external axis at rest was given while it was moving</source>
        <translation>需要外部轴静止的指令在外部轴运动时被执行</translation>
    </message>
    <message>
        <source>Wait until the external axis has stopped before this instruction</source>
        <translation>等待外部轴停止后再执行该指令</translation>
    </message>
    <message>
        <source>An external axis was commanded faster than its maximum speed</source>
        <translation>外部轴的指令速度超过其最大速度</translation>
    </message>
    <message>
        <source>Reduce the external axis speed of the instruction or the coordinated path speed</source>
        <translation>降低指令的外部轴速度或协同路径速度</translation>
    </message>
    <message>
        <source>The calibration of the ground track failed or gave an unusable result</source>
        <translation>地轨标定失败或结果不可用</translation>
    </message>
    <message>
        <source>Repeat the ground track calibration with well-spread, carefully taught points</source>
        <translation>用分布合理、仔细示教的点重新进行地轨标定</translation>
    </message>
    <message>
        <source>The positioner calibration data could not be used for the motion</source>
        <translation>变位机标定数据无法用于运动</translation>
    </message>
    <message>
        <source>Repeat the positioner calibration and check its result before running the program</source>
        <translation>重新进行变位机标定并在运行程序前检查其结果</translation>
    </message>
    <message>
        <source>The external axis data needed by the motion could not be read</source>
        <translation>无法读取运动所需的外部轴数据</translation>
    </message>
    <message>
        <source>Check the external axis configuration and data; restart the controller if the alarm returns</source>
        <translation>检查外部轴配置和数据；若报警再次出现请重启控制器</translation>
    </message>
    <message>
        <source>The spline through the given points could not be computed (step 10151)</source>
        <translation>无法计算经过给定点的样条（步骤10151）</translation>
    </message>
    <message>
        <source>Check the spline points for duplicates or points too close together and teach them again</source>
        <translation>检查样条点中是否有重复或过近的点并重新示教</translation>
    </message>
    <message>
        <source>The spline through the given points could not be computed (step 10154)</source>
        <translation>无法计算经过给定点的样条（步骤10154）</translation>
    </message>
    <message>
        <source>The spline through the given points could not be computed (step 10155)</source>
        <translation>无法计算经过给定点的样条（步骤10155）</translation>
    </message>
    <message>
        <source>The interpolation of a point-to-point move in mode 2 failed</source>
        <translation>模式2下点到点运动的插补失败</translation>
    </message>
    <message>
        <source>Check the target point and the speed of the move, or use another point-to-point mode</source>
        <translation>检查运动的目标点和速度，或改用其它点到点模式</translation>
    </message>
    <message>
        <source>The target point cannot be reached by the rear lift robot model</source>
        <translation>后抬升机型无法到达该目标点</translation>
    </message>
    <message>
        <source>Teach the point again within the reach of this robot model</source>
        <translation>在该机型的可达范围内重新示教该点</translation>
    </message>
    <message>
        <source>The spiral motion data of the rear lift robot model could not be computed</source>
        <translation>后抬升机型的螺旋运动数据无法计算</translation>
    </message>
    <message>
        <source>Check the spiral parameters of the instruction against the reach of this robot model</source>
        <translation>对照该机型的可达范围检查指令的螺旋参数</translation>
    </message>
    <message>
        <source>The coordinate system of the external axis is not set correctly</source>
        <translation>外部轴的坐标系设置不正确</translation>
    </message>
    <message>
        <source>Calibrate the external axis again or check its coordinate system settings</source>
        <translation>重新标定外部轴或检查其坐标系设置</translation>
    </message>
    <message>
        <source>The external axis movement type is set to a value beyond its allowed range</source>
        <translation>外部轴运动类型设置的值超出允许范围</translation>
    </message>
    <message>
        <source>Set the external axis movement type to a value in its allowed range</source>
        <translation>将外部轴运动类型设为允许范围内的值</translation>
    </message>
    <message>
        <source>During external axis calibration the axis being calibrated did not move in the positive direction</source>
        <translation>外部轴标定时被标定的轴没有正向运动</translation>
    </message>
    <message>
        <source>Move the calibrated axis in its positive direction between the calibration points and repeat the calibration</source>
        <translation>在标定点之间使被标定轴正向运动，然后重新标定</translation>
    </message>
    <message>
        <source>During positioner calibration the calibrated axis moved further than allowed</source>
        <translation>变位机标定时被标定的轴运动超出允许范围</translation>
    </message>
    <message>
        <source>Keep the calibrated axis movement within the allowed range and repeat the calibration</source>
        <translation>使被标定轴的运动保持在允许范围内，然后重新标定</translation>
    </message>
    <message>
        <source>The configuration of the external axis system is inconsistent or incomplete</source>
        <translation>外部轴系统配置不一致或不完整</translation>
    </message>
    <message>
        <source>Check the external axis system configuration (axes, types, mechanical data) and correct it</source>
        <translation>检查外部轴系统配置（轴、类型、机械数据）并加以修正</translation>
    </message>
    <message>
        <source>The target point of the external axis lies beyond its joint soft limit</source>
        <translation>外部轴目标点超出其关节软限位</translation>
    </message>
    <message>
        <source>Change the external axis target inside its soft limits or check the soft limit settings</source>
        <translation>将外部轴目标改到软限位范围内，或检查软限位设置</translation>
    </message>
    <message>
        <source>The coordinate system of the Jump instruction is not set correctly</source>
        <translation>Jump指令的坐标系设置不正确</translation>
    </message>
    <message>
        <source>Check the coordinate system selection of the Jump instruction</source>
        <translation>检查Jump指令的坐标系选择</translation>
    </message>
    <message>
        <source>An axis that is not being calibrated moved during the gantry calibration</source>
        <translation>龙门标定时未被标定的轴发生了运动</translation>
    </message>
    <message>
        <source>Keep the other axes still and move only the axis being calibrated, then repeat the calibration</source>
        <translation>保持其它轴不动，只移动被标定的轴，然后重新标定</translation>
    </message>
    <message>
        <source>The controlled axis configuration of the two-axis gantry is incorrect</source>
        <translation>两轴龙门的受控轴配置不正确</translation>
    </message>
    <message>
        <source>Check the axis assignment of the two-axis gantry in the configuration</source>
        <translation>检查配置中两轴龙门的轴分配</translation>
    </message>
    <message>
        <source>The sequence numbers of the given points do not increase monotonically</source>
        <translation>给定点的序号不是单调递增</translation>
    </message>
    <message>
        <source>Number the points in increasing order without repeats</source>
        <translation>按递增顺序编号各点，不要重复</translation>
    </message>
    <message>
        <source>The number of bits to read is set larger than allowed</source>
        <translation>设置的读取位数大于允许值</translation>
    </message>
    <message>
        <source>Reduce the number of bits to read in the instruction</source>
        <translation>减少指令中的读取位数</translation>
    </message>
    <message>
        <source>The read pointer of the point cache could not be moved to the requested point</source>
        <translation>点缓存的读指针无法移动到请求的点</translation>
    </message>
    <message>
        <source>Check the point index used with the point cache and run the instruction again</source>
        <translation>检查与点缓存一起使用的点索引，然后重新运行指令</translation>
    </message>
    <message>
        <source>The S-curve acceleration and deceleration planning needed more iterations than allowed</source>
        <translation>S型加减速规划所需迭代次数超过允许值</translation>
    </message>
    <message>
        <source>Change the speed, acceleration or distance of the move; very short moves at high speed can cause it</source>
        <translation>修改运动的速度、加速度或距离；高速下的极短运动可能导致此问题</translation>
    </message>
    <message>
        <source>The time given for a synchronised move is too short for the axes to finish it</source>
        <translation>同步运动给定的时间太短，各轴无法完成</translation>
    </message>
    <message>
        <source>Give the synchronised move more time or reduce its distance</source>
        <translation>给同步运动更多时间或减小其运动距离</translation>
    </message>
    <message>
        <source>The time-synchronised S-curve planning needed more iterations than allowed</source>
        <translation>基于时间同步的S型规划所需迭代次数超过允许值</translation>
    </message>
    <message>
        <source>Change the time, speed or distance of the synchronised move</source>
        <translation>修改同步运动的时间、速度或距离</translation>
    </message>
    <message>
        <source>The computed points of the intersecting line deviate strongly from the intended curve</source>
        <translation>相贯线计算点与预期曲线偏差较大</translation>
    </message>
    <message>
        <source>Check the pipe data of the intersecting line instruction (radii, positions, angles)</source>
        <translation>检查相贯线指令的管件数据（半径、位置、角度）</translation>
    </message>
    <message>
        <source>The Newton iteration for the intersecting line did not converge within its limit</source>
        <translation>相贯线的牛顿迭代未在限定次数内收敛</translation>
    </message>
    <message>
        <source>Check the pipe data of the intersecting line instruction for unrealistic values</source>
        <translation>检查相贯线指令的管件数据是否存在不合理的值</translation>
    </message>
    <message>
        <source>The arc length angle parameter of the intersecting line is invalid</source>
        <translation>相贯线的弧长角度参数无效</translation>
    </message>
    <message>
        <source>Check the angle parameters of the intersecting line instruction</source>
        <translation>检查相贯线指令的角度参数</translation>
    </message>
    <message>
        <source>The rotation type of the intersecting line is not a supported type</source>
        <translation>相贯线的旋转类型不是支持的类型</translation>
    </message>
    <message>
        <source>Set a supported rotation type in the intersecting line instruction</source>
        <translation>在相贯线指令中设置支持的旋转类型</translation>
    </message>
    <message>
        <source>The curvature of the intersecting line could not be computed</source>
        <translation>无法计算相贯线的曲率</translation>
    </message>
    <message>
        <source>Check the pipe data of the intersecting line instruction</source>
        <translation>检查相贯线指令的管件数据</translation>
    </message>
    <message>
        <source>The connecting length of the intersecting line is beyond its limit</source>
        <translation>相贯线的过渡连接长度超出限制</translation>
    </message>
    <message>
        <source>Reduce the connecting length in the intersecting line instruction</source>
        <translation>减小相贯线指令中的过渡连接长度</translation>
    </message>
    <message>
        <source>The intersecting line deviates from its reference more than allowed</source>
        <translation>相贯线与参考的偏差超过允许值</translation>
    </message>
    <message>
        <source>Check the taught reference points and the pipe data of the intersecting line</source>
        <translation>检查相贯线的示教参考点和管件数据</translation>
    </message>
    <message>
        <source>The coordinate transformation of the intersecting line is not orthogonal or holds invalid numbers</source>
        <translation>相贯线的坐标变换不正交或含有无效数值</translation>
    </message>
    <message>
        <source>Teach the reference points of the intersecting line again</source>
        <translation>重新示教相贯线的参考点</translation>
    </message>
    <message>
        <source>The main pipe radius of the intersecting line is not larger than the branch pipe radius</source>
        <translation>相贯线的主管半径不大于支管半径</translation>
    </message>
    <message>
        <source>Set a main pipe radius larger than the branch pipe radius</source>
        <translation>将主管半径设为大于支管半径</translation>
    </message>
    <message>
        <source>The points of the intersecting line are out of order or two of them coincide</source>
        <translation>相贯线的点顺序错误或有两点重合</translation>
    </message>
    <message>
        <source>Teach the points of the intersecting line again, in order and without duplicates</source>
        <translation>按顺序重新示教相贯线的点，不要重复</translation>
    </message>
    <message>
        <source>The Fourier trajectory was started while the robot was not at its zero position</source>
        <translation>机器人不在零点位置时启动了傅里叶轨迹</translation>
    </message>
    <message>
        <source>Move the robot to its zero position before starting the Fourier trajectory</source>
        <translation>启动傅里叶轨迹前先将机器人移到零点位置</translation>
    </message>
    <message>
        <source>The maximum joint torque needed for this function is not set</source>
        <translation>该功能所需的关节最大力矩未设置</translation>
    </message>
    <message>
        <source>Set the maximum torque of every joint in the robot parameters</source>
        <translation>在机器人参数中设置每个关节的最大力矩</translation>
    </message>
    <message>
        <source>The Cf configuration values of the point do not match a valid robot configuration</source>
        <translation>点位的Cf配置值与有效的机器人位形不符</translation>
    </message>
    <message>
        <source>Teach the point again so that its Cf values come from the robot, or correct them</source>
        <translation>重新示教该点使Cf值来自机器人，或加以修正</translation>
    </message>
    <message>
        <source>The first point where the path would exceed a speed limit cannot be avoided by slowing down</source>
        <translation>路径中第一个会超出速度限制的点无法通过减速避开</translation>
    </message>
    <message>
        <source>Reduce the programmed speed or change the path near that point</source>
        <translation>降低编程速度或修改该点附近的路径</translation>
    </message>
    <message>
        <source>The starting values of the self-calibration parameters are not set</source>
        <translation>自标定参数的初始值未设置</translation>
    </message>
    <message>
        <source>Set the initial values of the self-calibration parameters before starting the calibration</source>
        <translation>开始标定前先设置自标定参数的初始值</translation>
    </message>
    <message>
        <source>The initial point of the positioner calibration is not valid</source>
        <translation>变位机标定的初始点无效</translation>
    </message>
    <message>
        <source>Teach the initial point of the positioner calibration again</source>
        <translation>重新示教变位机标定的初始点</translation>
    </message>
    <message>
        <source>The tool number chosen for the positioner calibration is not a calibrated tool</source>
        <translation>变位机标定选择的工具号不是已标定的工具</translation>
    </message>
    <message>
        <source>Select the tool number of a calibrated tool for the positioner calibration</source>
        <translation>为变位机标定选择已标定工具的工具号</translation>
    </message>
    <message>
        <source>The error model calibration was continued before its first step had given its parameters</source>
        <translation>误差模型标定在第一步得到参数之前就继续进行了</translation>
    </message>
    <message>
        <source>Run the first step of the error model calibration and then continue</source>
        <translation>先运行误差模型标定的第一步，然后再继续</translation>
    </message>
    <message>
        <source>The calibration iteration converged to a result far from the expected values</source>
        <translation>标定迭代收敛到与预期值相差较大的结果</translation>
    </message>
    <message>
        <source>Repeat the calibration with more carefully taught and better spread points</source>
        <translation>用更仔细示教、分布更合理的点重新标定</translation>
    </message>
    <message>
        <source>Two of the points taught for the four-axis TCP calibration are the same</source>
        <translation>四轴TCP标定的示教点中有两个相同</translation>
    </message>
    <message>
        <source>Teach the TCP calibration points again, each with a clearly different orientation</source>
        <translation>重新示教TCP标定点，每个点的姿态要明显不同</translation>
    </message>
    <message>
        <source>Two of the points taught for the workpiece calibration coincide</source>
        <translation>工件标定的示教点中有两点重合</translation>
    </message>
    <message>
        <source>Teach the workpiece calibration points again at clearly separate positions</source>
        <translation>在明显分开的位置重新示教工件标定点</translation>
    </message>
    <message>
        <source>A following motion was requested while the follow function is switched off</source>
        <translation>跟随功能关闭时请求了跟随运动</translation>
    </message>
    <message>
        <source>Switch on the follow function in the settings before running following motions</source>
        <translation>运行跟随运动前先在设置中开启跟随功能</translation>
    </message>
    <message>
        <source>The following motion segment was triggered in a state in which it cannot start</source>
        <translation>跟随运动段在无法启动的状态下被触发</translation>
    </message>
    <message>
        <source>Check the trigger conditions of the following motion and the belt state</source>
        <translation>检查跟随运动的触发条件和传送带状态</translation>
    </message>
    <message>
        <source>The trajectory type used during the follow synchronisation is not supported there</source>
        <translation>跟随同步过程中使用的轨迹类型不被支持</translation>
    </message>
    <message>
        <source>Use a supported motion type for the synchronised following segment</source>
        <translation>为同步跟随段使用支持的运动类型</translation>
    </message>
    <message>
        <source>While following, the robot reached the edge of its working range</source>
        <translation>跟随过程中机器人到达了工作范围边缘</translation>
    </message>
    <message>
        <source>Check the belt speed, the trigger position and the follow range so that the robot finishes inside its reach</source>
        <translation>检查传送带速度、触发位置和跟随范围，使机器人在可达范围内完成动作</translation>
    </message>
    <message>
        <source>The robot&apos;s end is leaving, or has left, the configured work area</source>
        <translation>机器人末端即将离开或已离开设定的工作区域</translation>
    </message>
    <message>
        <source>Jog the robot back into the work area and check the program points and the work area settings</source>
        <translation>将机器人点动回工作区域，并检查程序点位和工作区域设置</translation>
    </message>
    <message>
        <source>The robot&apos;s end is entering, or has entered, a configured forbidden area</source>
        <translation>机器人末端即将进入或已进入设定的禁止区域</translation>
    </message>
    <message>
        <source>Jog the robot out of the forbidden area and check the program points and the area settings</source>
        <translation>将机器人点动出禁止区域，并检查程序点位和区域设置</translation>
    </message>
    <message>
        <source>The processOut number loaded with the point is outside its allowed range</source>
        <translation>随点位加载的processOut编号超出允许范围</translation>
    </message>
    <message>
        <source>Check the processOut number of the point and set one in the allowed range</source>
        <translation>检查点位的processOut编号并设置在允许范围内</translation>
    </message>
    <message>
        <source>A processOut parameter was changed while the motion was running; the change is not taken</source>
        <translation>运动过程中修改了processOut参数；修改不会生效</translation>
    </message>
    <message>
        <source>Change processOut parameters only while the robot is not moving</source>
        <translation>只在机器人静止时修改processOut参数</translation>
    </message>
    <message>
        <source>An instruction that needs a motion thread was run in a thread that is not a motion thread</source>
        <translation>需要运动线程的指令在非运动线程中运行</translation>
    </message>
    <message>
        <source>Move the instruction into a motion thread or change the thread&apos;s type in the thread settings</source>
        <translation>将该指令移到运动线程中，或在线程设置中修改线程类型</translation>
    </message>
    <message>
        <source>The function or thread the program tries to use is disabled</source>
        <translation>程序要使用的功能或线程已被禁用</translation>
    </message>
    <message>
        <source>Enable the function or thread in the settings before running the program</source>
        <translation>运行程序前先在设置中启用该功能或线程</translation>
    </message>
    <message>
        <source>A conditional statement (such as IF, WHILE or its end) is incomplete or wrongly nested</source>
        <translation>条件语句（如IF、WHILE或其结束语句）不完整或嵌套错误</translation>
    </message>
    <message>
        <source>Check the conditional statements at the line where the program stopped and complete or re-nest them</source>
        <translation>检查程序停止所在行的条件语句，补全或重新嵌套</translation>
    </message>
    <message>
        <source>The condition expression of a statement cannot be evaluated</source>
        <translation>语句的条件表达式无法求值</translation>
    </message>
    <message>
        <source>Check the condition expression at the line where the program stopped: operands, operators and variable types</source>
        <translation>检查程序停止所在行的条件表达式：操作数、运算符和变量类型</translation>
    </message>
    <message>
        <source>An array index in the program is below 0 or beyond the array&apos;s dimension</source>
        <translation>程序中的数组下标小于0或超出数组维度</translation>
    </message>
    <message>
        <source>Check the array index at the line where the program stopped and the dimension of the array variable</source>
        <translation>检查程序停止所在行的数组下标以及数组变量的维度</translation>
    </message>
    <message>
        <source>The Call instruction calls a program or function outside the range that may be called</source>
        <translation>Call指令调用的程序或函数超出可调用的范围</translation>
    </message>
    <message>
        <source>Check the name or number of the program called by the Call instruction</source>
        <translation>检查Call指令所调用程序的名称或编号</translation>
    </message>
    <message>
        <source>The robot or axis could not be enabled, or an instruction needed the servos enabled</source>
        <translation>机器人或轴无法使能，或指令需要伺服处于使能状态</translation>
    </message>
    <message>
        <source>Check the servo drives for alarms, clear them and enable again</source>
        <translation>检查伺服驱动器是否有报警，清除后重新使能</translation>
    </message>
    <message>
        <source>The delay time given to the delay instruction is outside its allowed range</source>
        <translation>给延时指令的延时时间超出允许范围</translation>
    </message>
    <message>
        <source>Set the delay time of the instruction inside its allowed range</source>
        <translation>将指令的延时时间设置在允许范围内</translation>
    </message>
    <message>
        <source>The waiting time given to the wait instruction is outside its allowed range</source>
        <translation>给等待指令的等待时间超出允许范围</translation>
    </message>
    <message>
        <source>Set the waiting time of the instruction inside its allowed range</source>
        <translation>将指令的等待时间设置在允许范围内</translation>
    </message>
    <message>
        <source>A communication instruction of the program could not exchange data with its peer</source>
        <translation>程序的通讯指令无法与对方交换数据</translation>
    </message>
    <message>
        <source>Check the cable, the address and the settings of the communication peer, then run the program again</source>
        <translation>检查通讯对方的线缆、地址和设置，然后重新运行程序</translation>
    </message>
    <message>
        <source>The goto instruction names a label that does not exist in the program</source>
        <translation>goto指令指定的标签在程序中不存在</translation>
    </message>
    <message>
        <source>Add the label to the program or correct the label name in the goto instruction</source>
        <translation>在程序中添加该标签，或修正goto指令中的标签名</translation>
    </message>
    <message>
        <source>The program calls a subroutine that does not exist in the project</source>
        <translation>程序调用了项目中不存在的子程序</translation>
    </message>
    <message>
        <source>Create the subroutine or correct its name in the call, then compile and download again</source>
        <translation>创建该子程序或修正调用中的名称，然后重新编译下载</translation>
    </message>
    <message>
        <source>The number of motion threads in the project is not the number the controller needs</source>
        <translation>项目中的运动线程数量不是控制器所需的数量</translation>
    </message>
    <message>
        <source>Check the thread settings of the project and set exactly the required motion threads</source>
        <translation>检查项目的线程设置，设置所需数量的运动线程</translation>
    </message>
    <message>
        <source>The program could not be compiled because a condition for compiling is not met, such as a running program</source>
        <translation>不满足编译条件（例如有程序正在运行），程序无法编译</translation>
    </message>
    <message>
        <source>Stop the running program and compile again</source>
        <translation>停止正在运行的程序后重新编译</translation>
    </message>
    <message>
        <source>A variable of the wrong data type was given to the instruction</source>
        <translation>给指令的变量数据类型不对</translation>
    </message>
    <message>
        <source>Check the variables of the instruction on the line where the program stopped and use variables of the type it needs</source>
        <translation>检查程序停止所在行的指令变量，使用指令所需类型的变量</translation>
    </message>
    <message>
        <source>The pallet (plate) number used by the instruction is outside the allowed range</source>
        <translation>指令使用的托盘号超出允许范围</translation>
    </message>
    <message>
        <source>Use a pallet number inside the allowed range</source>
        <translation>使用允许范围内的托盘号</translation>
    </message>
    <message>
        <source>The pallet partition number used by the instruction is outside the allowed range</source>
        <translation>指令使用的托盘分区号超出允许范围</translation>
    </message>
    <message>
        <source>Use a partition number inside the range set up for the pallet</source>
        <translation>使用托盘设置范围内的分区号</translation>
    </message>
    <message>
        <source>The instruction uses a pallet that has not been set up</source>
        <translation>指令使用了尚未设置的托盘</translation>
    </message>
    <message>
        <source>Set up the pallet (points, rows and columns) before running the pallet instruction</source>
        <translation>运行托盘指令前先设置托盘（点位、行数和列数）</translation>
    </message>
    <message>
        <source>The stock position number of the material store is beyond the positions set up</source>
        <translation>物料库的库位号超出已设置的库位</translation>
    </message>
    <message>
        <source>Check the position number against the number of positions of the material store</source>
        <translation>对照物料库的库位数量检查库位号</translation>
    </message>
    <message>
        <source>The partition of the pallet is not set up correctly</source>
        <translation>托盘的分区设置不正确</translation>
    </message>
    <message>
        <source>Check the partition settings of the pallet and correct them</source>
        <translation>检查托盘的分区设置并加以修正</translation>
    </message>
    <message>
        <source>The pallet number or point number given to the instruction is not a whole number</source>
        <translation>给指令的托盘号或点号不是整数</translation>
    </message>
    <message>
        <source>Use whole-number values or Int variables for the pallet and point numbers</source>
        <translation>托盘号和点号使用整数值或Int变量</translation>
    </message>
    <message>
        <source>The program holds more Till instructions than allowed</source>
        <translation>程序中的Till指令数量超过允许值</translation>
    </message>
    <message>
        <source>Reduce the number of Till instructions in the program</source>
        <translation>减少程序中的Till指令数量</translation>
    </message>
    <message>
        <source>The controller could not interpret an instruction of the downloaded program</source>
        <translation>控制器无法解析下载程序中的某条指令</translation>
    </message>
    <message>
        <source>Compile and download the program again; check that the pendant and controller versions match</source>
        <translation>重新编译并下载程序；检查示教器与控制器版本是否匹配</translation>
    </message>
    <message>
        <source>The welding speed in the weld data is above the allowed maximum</source>
        <translation>焊接数据中的焊接速度超过允许的最大值</translation>
    </message>
    <message>
        <source>Reduce the welding speed in the weld data</source>
        <translation>降低焊接数据中的焊接速度</translation>
    </message>
    <message>
        <source>The external axis system number of the welding instruction is outside the allowed range</source>
        <translation>焊接指令中的外部轴系统编号超出允许范围</translation>
    </message>
    <message>
        <source>Use the number of a configured external axis system in the instruction</source>
        <translation>在指令中使用已配置外部轴系统的编号</translation>
    </message>
    <message>
        <source>The arc did not strike at the start of the weld</source>
        <translation>焊缝起点处未能起弧</translation>
    </message>
    <message>
        <source>Check the wire stick-out and tip, the earth connection to the workpiece, the gas and the arc start parameters, then weld again</source>
        <translation>检查焊丝干伸长和导电嘴、工件接地、保护气和起弧参数，然后重新焊接</translation>
    </message>
    <message>
        <source>The arc went out during welding</source>
        <translation>焊接过程中断弧</translation>
    </message>
    <message>
        <source>Check the wire feeding, the gas supply, the earth connection and the welding parameters, then restart the weld</source>
        <translation>检查送丝、供气、接地和焊接参数，然后重新开始焊接</translation>
    </message>
    <message>
        <source>The welding machine did not report ready</source>
        <translation>焊机未报告就绪</translation>
    </message>
    <message>
        <source>Switch on the welding machine, clear its alarms and check the cable between it and the controller</source>
        <translation>打开焊机电源，清除焊机报警，并检查焊机与控制器之间的线缆</translation>
    </message>
    <message>
        <source>The welding machine reported a fault</source>
        <translation>焊机报告了故障</translation>
    </message>
    <message>
        <source>Read the fault shown on the welding machine and remove it following the welding machine&apos;s manual</source>
        <translation>查看焊机上显示的故障，按照焊机手册排除</translation>
    </message>
    <message>
        <source>The communication between the welding machine and the wire feeder is disturbed</source>
        <translation>焊机与送丝机之间的通讯受到干扰</translation>
    </message>
    <message>
        <source>Check the cable and the connectors between the welding machine and the wire feeder</source>
        <translation>检查焊机与送丝机之间的线缆和接头</translation>
    </message>
    <message>
        <source>No shielding gas is detected</source>
        <translation>未检测到保护气</translation>
    </message>
    <message>
        <source>Check the gas cylinder, its valve and pressure, the flow setting and the gas hose</source>
        <translation>检查气瓶、气阀和压力、流量设置以及气管</translation>
    </message>
    <message>
        <source>A welding parameter of the instruction is missing or outside its range</source>
        <translation>指令的焊接参数缺失或超出范围</translation>
    </message>
    <message>
        <source>Check the seam, weld and weave data of the instruction and correct the values out of range</source>
        <translation>检查指令的起收弧、焊接和摆动数据，修正超出范围的值</translation>
    </message>
    <message>
        <source>The wire feeder reported a fault</source>
        <translation>送丝机报告了故障</translation>
    </message>
    <message>
        <source>Check the wire feeder, the wire spool, the feed rollers and the liner for jams or faults</source>
        <translation>检查送丝机、焊丝盘、送丝轮和送丝管是否卡丝或有故障</translation>
    </message>
    <message>
        <source>A welding instruction was given a variable of the wrong data type</source>
        <translation>焊接指令被给予了错误数据类型的变量</translation>
    </message>
    <message>
        <source>Give the welding instruction variables of the data types it needs (seam, weld and weave data)</source>
        <translation>为焊接指令使用其所需数据类型的变量（起收弧、焊接和摆动数据）</translation>
    </message>
    <message>
        <source>The controller cannot communicate with the welding machine</source>
        <translation>控制器无法与焊机通讯</translation>
    </message>
    <message>
        <source>Check the communication cable and settings between the controller and the welding machine, and that the welding machine is on</source>
        <translation>检查控制器与焊机之间的通讯线缆和设置，以及焊机是否已开机</translation>
    </message>
    <message>
        <source>The welding current dropped away during welding</source>
        <translation>焊接过程中焊接电流消失</translation>
    </message>
    <message>
        <source>Check the arc, the earth cable and its clamp, the wire feeding and the welding machine</source>
        <translation>检查电弧、地线及地线夹、送丝和焊机</translation>
    </message>
    <message>
        <source>No welding machine type is selected in the welding settings</source>
        <translation>焊接设置中未选择焊机类型</translation>
    </message>
    <message>
        <source>Select the type of the connected welding machine in the welding settings</source>
        <translation>在焊接设置中选择所连接焊机的类型</translation>
    </message>
    <message>
        <source>The register address used by the instruction is not an address the program may access</source>
        <translation>指令使用的寄存器地址不是程序可以访问的地址</translation>
    </message>
    <message>
        <source>Check the register address in the instruction and use an address of the permitted range</source>
        <translation>检查指令中的寄存器地址，使用允许范围内的地址</translation>
    </message>
    <message>
        <source>The register range used by the instruction goes beyond the registers the program may access</source>
        <translation>指令使用的寄存器范围超出程序可访问的寄存器</translation>
    </message>
    <message>
        <source>Check the start address and the count of registers in the instruction</source>
        <translation>检查指令中的起始地址和寄存器数量</translation>
    </message>
    <message>
        <source>More delayed output inversion instructions are pending than allowed</source>
        <translation>等待执行的延时取反指令超过允许数量</translation>
    </message>
    <message>
        <source>Reduce the number of delayed inversion instructions running at the same time</source>
        <translation>减少同时运行的延时取反指令数量</translation>
    </message>
    <message>
        <source>The instruction waited longer than its timeout for its condition or reply</source>
        <translation>指令等待条件或回复的时间超过了其超时时间</translation>
    </message>
    <message>
        <source>Check why the awaited signal or reply did not come, or lengthen the timeout of the instruction</source>
        <translation>检查所等待的信号或回复为何没有到来，或延长指令的超时时间</translation>
    </message>
    <message>
        <source>A value given to the running instruction is outside its allowed range</source>
        <translation>给正在运行的指令的某个值超出了允许范围</translation>
    </message>
    <message>
        <source>Check the values of the instruction on the line where the program stopped and set them inside their ranges</source>
        <translation>检查程序停止所在行的指令数值，将其设置在允许范围内</translation>
    </message>
    <message>
        <source>More delay instructions are pending than allowed</source>
        <translation>等待执行的延时指令超过允许数量</translation>
    </message>
    <message>
        <source>Reduce the number of delay instructions running at the same time</source>
        <translation>减少同时运行的延时指令数量</translation>
    </message>
    <message>
        <source>The instructions of thread 1 take more lines than the thread&apos;s instruction capacity</source>
        <translation>线程1的指令行数超出该线程的指令容量</translation>
    </message>
    <message>
        <source>Shorten the program of thread 1 or move part of it into another thread or a subroutine</source>
        <translation>缩短线程1的程序，或将其中一部分移到其它线程或子程序中</translation>
    </message>
    <message>
        <source>The instructions of thread 2 take more lines than the thread&apos;s instruction capacity</source>
        <translation>线程2的指令行数超出该线程的指令容量</translation>
    </message>
    <message>
        <source>Shorten the program of thread 2 or move part of it into another thread or a subroutine</source>
        <translation>缩短线程2的程序，或将其中一部分移到其它线程或子程序中</translation>
    </message>
    <message>
        <source>The instructions of thread 3 take more lines than the thread&apos;s instruction capacity</source>
        <translation>线程3的指令行数超出该线程的指令容量</translation>
    </message>
    <message>
        <source>Shorten the program of thread 3 or move part of it into another thread or a subroutine</source>
        <translation>缩短线程3的程序，或将其中一部分移到其它线程或子程序中</translation>
    </message>
    <message>
        <source>The instructions of thread 4 take more lines than the thread&apos;s instruction capacity</source>
        <translation>线程4的指令行数超出该线程的指令容量</translation>
    </message>
    <message>
        <source>Shorten the program of thread 4 or move part of it into another thread or a subroutine</source>
        <translation>缩短线程4的程序，或将其中一部分移到其它线程或子程序中</translation>
    </message>
    <message>
        <source>The instructions of thread 5 take more lines than the thread&apos;s instruction capacity</source>
        <translation>线程5的指令行数超出该线程的指令容量</translation>
    </message>
    <message>
        <source>Shorten the program of thread 5 or move part of it into another thread or a subroutine</source>
        <translation>缩短线程5的程序，或将其中一部分移到其它线程或子程序中</translation>
    </message>
    <message>
        <source>The instructions of thread 1 take more bytes than the thread&apos;s instruction capacity</source>
        <translation>线程1的指令字节数超出该线程的指令容量</translation>
    </message>
    <message>
        <source>The instructions of thread 2 take more bytes than the thread&apos;s instruction capacity</source>
        <translation>线程2的指令字节数超出该线程的指令容量</translation>
    </message>
    <message>
        <source>The instructions of thread 3 take more bytes than the thread&apos;s instruction capacity</source>
        <translation>线程3的指令字节数超出该线程的指令容量</translation>
    </message>
    <message>
        <source>The instructions of thread 4 take more bytes than the thread&apos;s instruction capacity</source>
        <translation>线程4的指令字节数超出该线程的指令容量</translation>
    </message>
    <message>
        <source>The instructions of thread 5 take more bytes than the thread&apos;s instruction capacity</source>
        <translation>线程5的指令字节数超出该线程的指令容量</translation>
    </message>
    <message>
        <source>The value used in the operation is of a type the operation does not accept</source>
        <translation>运算中使用的值的类型不被该运算接受</translation>
    </message>
    <message>
        <source>Check the operand types of the operation at the line where the program stopped</source>
        <translation>检查程序停止所在行的运算的操作数类型</translation>
    </message>
    <message>
        <source>The SignalGo (group output) variable used by the instruction is not set up correctly</source>
        <translation>指令使用的SignalGo（组输出）变量设置不正确</translation>
    </message>
    <message>
        <source>Check the bits of the SignalGo variable: each must name a valid output</source>
        <translation>检查SignalGo变量的各个位：每一位都必须对应有效的输出</translation>
    </message>
    <message>
        <source>A calculation of the program gave a value too large for its variable</source>
        <translation>程序中某个计算结果对其变量而言过大</translation>
    </message>
    <message>
        <source>Check the calculation at the line where the program stopped and the range of the variable</source>
        <translation>检查程序停止所在行的计算以及变量的范围</translation>
    </message>
    <message>
        <source>The speed given to the instruction is not valid</source>
        <translation>给指令的速度无效</translation>
    </message>
    <message>
        <source>Check the speed data of the instruction and set values in their ranges</source>
        <translation>检查指令的速度数据并设置在其范围内</translation>
    </message>
    <message>
        <source>More stock points were set up than allowed</source>
        <translation>设置的库位点数量超过允许值</translation>
    </message>
    <message>
        <source>Reduce the number of stock points</source>
        <translation>减少库位点数量</translation>
    </message>
    <message>
        <source>The program or function could not be started</source>
        <translation>程序或功能无法启动</translation>
    </message>
    <message>
        <source>Check that the robot is enabled, in the right mode and without alarms, then start again</source>
        <translation>检查机器人是否已使能、模式正确且无报警，然后重新启动</translation>
    </message>
    <message>
        <source>The program or function could not be stopped as requested</source>
        <translation>程序或功能无法按要求停止</translation>
    </message>
    <message>
        <source>Stop again; if it still runs, use the stop key or the emergency stop and contact service</source>
        <translation>再次停止；若仍在运行，使用停止键或急停并联系售后服务</translation>
    </message>
    <message>
        <source>The parameter type given to the Singular instruction is not supported</source>
        <translation>给Singular指令的参数类型不被支持</translation>
    </message>
    <message>
        <source>Use a supported parameter type in the Singular instruction</source>
        <translation>在Singular指令中使用支持的参数类型</translation>
    </message>
    <message>
        <source>A parameter of the Singular instruction is outside its allowed range</source>
        <translation>Singular指令的参数超出允许范围</translation>
    </message>
    <message>
        <source>Set the parameters of the Singular instruction inside their ranges</source>
        <translation>将Singular指令的参数设置在其范围内</translation>
    </message>
    <message>
        <source>The instruction uses a parameter that is not available in the current configuration or state</source>
        <translation>指令使用了当前配置或状态下不可用的参数</translation>
    </message>
    <message>
        <source>Check the instruction&apos;s parameters and the controller&apos;s configuration; leave out the parameter that is not available</source>
        <translation>检查指令参数和控制器配置；去掉不可用的参数</translation>
    </message>
    <message>
        <source>The timer number used by the instruction is outside the allowed range</source>
        <translation>指令使用的定时器编号超出允许范围</translation>
    </message>
    <message>
        <source>Use a timer number inside the allowed range</source>
        <translation>使用允许范围内的定时器编号</translation>
    </message>
    <message>
        <source>The date or time given to the controller is not valid</source>
        <translation>给控制器的日期或时间无效</translation>
    </message>
    <message>
        <source>Enter a valid date and time and set them again</source>
        <translation>输入有效的日期和时间后重新设置</translation>
    </message>
    <message>
        <source>A text or character value given to the instruction is not valid for it</source>
        <translation>给指令的文本或字符值对该指令无效</translation>
    </message>
    <message>
        <source>Check the text values of the instruction (length and characters) and correct them</source>
        <translation>检查指令的文本值（长度和字符）并加以修正</translation>
    </message>
    <message>
        <source>The speed given to the instruction is outside its allowed range</source>
        <translation>给指令的速度超出允许范围</translation>
    </message>
    <message>
        <source>Set the speed of the instruction inside its allowed range</source>
        <translation>将指令的速度设置在允许范围内</translation>
    </message>
    <message>
        <source>A belt instruction was run while the belt function is not enabled</source>
        <translation>传送带功能未使能时运行了传送带指令</translation>
    </message>
    <message>
        <source>Enable the belt in the belt settings before running belt instructions</source>
        <translation>运行传送带指令前先在传送带设置中使能传送带</translation>
    </message>
    <message>
        <source>The line number of the program was changed in a state in which it must not change, such as while the program runs</source>
        <translation>在不允许改变的状态下（例如程序运行时）修改了程序的行号</translation>
    </message>
    <message>
        <source>Stop the program before changing its line, or leave the line number as it is</source>
        <translation>修改行之前先停止程序，或保持行号不变</translation>
    </message>
    <message>
        <source>The program uses an IO variable that is not defined</source>
        <translation>程序使用了未定义的IO变量</translation>
    </message>
    <message>
        <source>Define the IO variable in the IO settings or correct its name in the program</source>
        <translation>在IO设置中定义该IO变量，或修正程序中的名称</translation>
    </message>
    <message>
        <source>The program could not be started</source>
        <translation>程序无法启动</translation>
    </message>
    <message>
        <source>Check that a compiled program is downloaded, the robot is enabled and no alarm is active, then start again</source>
        <translation>检查是否已下载编译好的程序、机器人已使能且无报警，然后重新启动</translation>
    </message>
    <message>
        <source>A socket communication instruction of the program failed: check the socket ID, the peer&apos;s address and port, the cable and that the peer is running, then run the instruction again</source>
        <translation>程序的socket通讯指令失败：检查socket ID、对方的地址和端口、线缆以及对方是否在运行，然后重新运行该指令</translation>
    </message>
    <message>
        <source>LinkLength</source>
        <translation>连杆长度</translation>
    </message>
    <message>
        <source>d1</source>
        <translation>d1</translation>
    </message>
    <message>
        <source>a2</source>
        <translation>a2</translation>
    </message>
    <message>
        <source>a3</source>
        <translation>a3</translation>
    </message>
    <message>
        <source>d4</source>
        <translation>d4</translation>
    </message>
    <message>
        <source>d5</source>
        <translation>d5</translation>
    </message>
    <message>
        <source>d6</source>
        <translation>d6</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>EncoderAccuracy</source>
        <translation>编码器精度</translation>
    </message>
    <message>
        <source>AxisDirection</source>
        <translation>轴运动方向</translation>
    </message>
    <message>
        <source>RedRatio</source>
        <translation>减速比</translation>
    </message>
    <message>
        <source>JointMaxRange</source>
        <translation>关节正限位</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>JointMinRange</source>
        <translation>关节负限位</translation>
    </message>
    <message>
        <source>SpaceMotionMaxLineSpeed</source>
        <translation>空间运动最大线速度</translation>
    </message>
    <message>
        <source>X/Y/Z</source>
        <translation>X/Y/Z</translation>
    </message>
    <message>
        <source>mm/s</source>
        <translation>毫米/秒</translation>
    </message>
    <message>
        <source>°/s</source>
        <translation>°/秒</translation>
    </message>
    <message>
        <source>SpaceMotionMaxLineAccel</source>
        <translation>空间运动最大线加速度</translation>
    </message>
    <message>
        <source>mm/s^2</source>
        <translation>毫米/秒²</translation>
    </message>
    <message>
        <source>°/s^2</source>
        <translation>°/秒²</translation>
    </message>
    <message>
        <source>NodeMovement</source>
        <translation>关节运动</translation>
    </message>
    <message>
        <source>J1-</source>
        <translation>J1-</translation>
    </message>
    <message>
        <source>J1+</source>
        <translation>J1+</translation>
    </message>
    <message>
        <source>J2-</source>
        <translation>J2-</translation>
    </message>
    <message>
        <source>J2+</source>
        <translation>J2+</translation>
    </message>
    <message>
        <source>J3-</source>
        <translation>J3-</translation>
    </message>
    <message>
        <source>J3+</source>
        <translation>J3+</translation>
    </message>
    <message>
        <source>J4-</source>
        <translation>J4-</translation>
    </message>
    <message>
        <source>J4+</source>
        <translation>J4+</translation>
    </message>
    <message>
        <source>J5-</source>
        <translation>J5-</translation>
    </message>
    <message>
        <source>J5+</source>
        <translation>J5+</translation>
    </message>
    <message>
        <source>J6-</source>
        <translation>J6-</translation>
    </message>
    <message>
        <source>J6+</source>
        <translation>J6+</translation>
    </message>
    <message>
        <source>PoseMotion</source>
        <translation>位姿运动</translation>
    </message>
    <message>
        <source>X-</source>
        <translation>X-</translation>
    </message>
    <message>
        <source>X+</source>
        <translation>X+</translation>
    </message>
    <message>
        <source>Y-</source>
        <translation>Y-</translation>
    </message>
    <message>
        <source>Y+</source>
        <translation>Y+</translation>
    </message>
    <message>
        <source>Z-</source>
        <translation>Z-</translation>
    </message>
    <message>
        <source>Z+</source>
        <translation>Z+</translation>
    </message>
    <message>
        <source>RZ-</source>
        <translation>RZ-</translation>
    </message>
    <message>
        <source>RZ+</source>
        <translation>RZ+</translation>
    </message>
    <message>
        <source>RY-</source>
        <translation>RY-</translation>
    </message>
    <message>
        <source>RY+</source>
        <translation>RY+</translation>
    </message>
    <message>
        <source>RX-</source>
        <translation>RX-</translation>
    </message>
    <message>
        <source>RX+</source>
        <translation>RX+</translation>
    </message>
    <message>
        <source>ExternalMotion</source>
        <translation>外部轴运动</translation>
    </message>
    <message>
        <source>EJ1-</source>
        <translation>EJ1-</translation>
    </message>
    <message>
        <source>EJ1+</source>
        <translation>EJ1+</translation>
    </message>
    <message>
        <source>EJ2-</source>
        <translation>EJ2-</translation>
    </message>
    <message>
        <source>EJ2+</source>
        <translation>EJ2+</translation>
    </message>
    <message>
        <source>GT-</source>
        <translation>GT-</translation>
    </message>
    <message>
        <source>GT+</source>
        <translation>GT+</translation>
    </message>
    <message>
        <source>EJ3-</source>
        <translation>EJ3-</translation>
    </message>
    <message>
        <source>EJ3+</source>
        <translation>EJ3+</translation>
    </message>
    <message>
        <source>EJ4-</source>
        <translation>EJ4-</translation>
    </message>
    <message>
        <source>EJ4+</source>
        <translation>EJ4+</translation>
    </message>
    <message>
        <source>ratedSpeed</source>
        <translation>额定转速</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>转/分</translation>
    </message>
    <message>
        <source>maximumSpeed</source>
        <translation>最高转速</translation>
    </message>
    <message>
        <source>nominalTorque</source>
        <translation>额定转矩</translation>
    </message>
    <message>
        <source>basic machine</source>
        <translation>基本机械参数</translation>
    </message>
    <message>
        <source>motion range</source>
        <translation>运动范围</translation>
    </message>
    <message>
        <source>rotation</source>
        <translation>旋转方向</translation>
    </message>
    <message>
        <source>motorCfg</source>
        <translation>电机配置</translation>
    </message>
    <message>
        <source>DHPara</source>
        <translation>DH参数</translation>
    </message>
    <message>
        <source>sketch map</source>
        <translation>示意图</translation>
    </message>
    <message>
        <source>All Para</source>
        <translation>全部参数</translation>
    </message>
    <message>
        <source>extAxle control parameters</source>
        <translation>外部轴控制参数</translation>
    </message>
    <message>
        <source>RatedSpeed</source>
        <translation>额定转速</translation>
    </message>
    <message>
        <source>MaxTorque</source>
        <translation>最大转矩</translation>
    </message>
    <message>
        <source>JointPara</source>
        <translation>关节参数</translation>
    </message>
    <message>
        <source>SpatialPara</source>
        <translation>空间参数</translation>
    </message>
    <message>
        <source>Accle</source>
        <translation>加速度</translation>
    </message>
    <message>
        <source>MaxDecTime</source>
        <translation>最大减速时间</translation>
    </message>
    <message>
        <source>MaxSpeed</source>
        <translation>最大速度</translation>
    </message>
    <message>
        <source>MaxAcc</source>
        <translation>最大加速度</translation>
    </message>
    <message>
        <source>MaxJerk</source>
        <translation>最大加加速度</translation>
    </message>
    <message>
        <source>inexistence:%1</source>
        <translation>不存在：%1</translation>
    </message>
    <message>
        <source>note: 
Currently supports 6-axis, SCARA, and delta models;
Only the first four parameters of the 4-axis are effective</source>
        <translation>注意：
目前支持六轴、SCARA和Delta机型；
四轴机型仅前四个参数有效</translation>
    </message>
    <message>
        <source>note: Ground track parameter unit (negative limit mm, positive limit mm, maximum speed mm/s))</source>
        <translation>注意：地轨参数单位（负限位 mm，正限位 mm，最大速度 mm/s）</translation>
    </message>
    <message>
        <source>Note: The term &apos;M4-J3&apos; Screw coupling ratio Rotation of joint 4 once causes closure How many millimeters does Section 3 move</source>
        <translation>注意：“M4-J3”为丝杠耦合比，即关节4旋转一圈使关节3移动多少毫米</translation>
    </message>
    <message>
        <source>Note: The term &apos;J2-J3&apos; How many revolutions does joint 3 rotate due to one rotation of screw coupling ratio for joint 2</source>
        <translation>注意：“J2-J3”为关节2的丝杠耦合比，即关节2旋转一圈使关节3旋转多少圈</translation>
    </message>
    <message>
        <source>Note: The term &apos;M5-J6&apos; means &apos;5/6 axis coupling ratio rotates 5 axes, and 6 axes follow.&apos;</source>
        <translation>注意：“M5-J6”表示5/6轴耦合比：5轴旋转，6轴随之转动。</translation>
    </message>
    <message>
        <source>N·m</source>
        <translation>牛·米</translation>
    </message>
    <message>
        <source>encoderResolution</source>
        <translation>编码器分辨率</translation>
    </message>
    <message>
        <source>jointMaxSpeed</source>
        <translation>关节最大速度</translation>
    </message>
    <message>
        <source>jointMaxAcc</source>
        <translation>关节最大加速度</translation>
    </message>
    <message>
        <source>jointMaxJerk</source>
        <translation>关节最大加加速度</translation>
    </message>
    <message>
        <source>°/s^3</source>
        <translation>°/秒³</translation>
    </message>
    <message>
        <source>select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>curPulse</source>
        <translation>当前脉冲</translation>
    </message>
    <message>
        <source>pulse</source>
        <translation>脉冲</translation>
    </message>
    <message>
        <source>zeroPulse</source>
        <translation>零点脉冲</translation>
    </message>
    <message>
        <source>zeroAngle</source>
        <translation>零点角度</translation>
    </message>
    <message>
        <source>JointManualSpeed</source>
        <translation>关节手动速度</translation>
    </message>
    <message>
        <source>JointManualAccle</source>
        <translation>关节手动加速度</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>JointDecTimeMax</source>
        <translation>关节最大减速时间</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>a1</source>
        <translation>a1</translation>
    </message>
    <message>
        <source>d2</source>
        <translation>d2</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>b</source>
        <translation>b</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>Axis3TranMode</source>
        <translation>第三轴传动方式</translation>
    </message>
    <message>
        <source>0: Rotation, 1: Translation</source>
        <translation>0：旋转，1：平移</translation>
    </message>
    <message>
        <source> °/s </source>
        <translation> °/秒 </translation>
    </message>
    <message>
        <source>rf</source>
        <translation>rf</translation>
    </message>
    <message>
        <source>re</source>
        <translation>re</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>r</source>
        <translation>r</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>d3</source>
        <translation>d3</translation>
    </message>
    <message>
        <source>a4</source>
        <translation>a4</translation>
    </message>
    <message>
        <source>couplingRatio</source>
        <translation>耦合比</translation>
    </message>
    <message>
        <source>J2-J3</source>
        <translation>J2-J3</translation>
    </message>
    <message>
        <source>e</source>
        <translation>e</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>M4-J3</source>
        <translation>M4-J3</translation>
    </message>
    <message>
        <source>mm/r</source>
        <translation>毫米/转</translation>
    </message>
    <message>
        <source>M5-J6</source>
        <translation>M5-J6</translation>
    </message>
    <message>
        <source>M4-J5</source>
        <translation>M4-J5</translation>
    </message>
    <message>
        <source>M4-J6</source>
        <translation>M4-J6</translation>
    </message>
    <message>
        <source>ModelSetting</source>
        <translation>机型设置</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>delta</source>
        <translation>Delta并联</translation>
    </message>
    <message>
        <source>scara</source>
        <translation>SCARA</translation>
    </message>
    <message>
        <source>ColumnScara</source>
        <translation>立柱SCARA</translation>
    </message>
    <message>
        <source>palletizingR4</source>
        <translation>四轴码垛</translation>
    </message>
    <message>
        <source>Stamping</source>
        <translation>冲压</translation>
    </message>
    <message>
        <source>axle_6</source>
        <translation>六轴</translation>
    </message>
    <message>
        <source>HybridPalletizing</source>
        <translation>混合码垛</translation>
    </message>
    <message>
        <source>ParallelingScara</source>
        <translation>并联SCARA</translation>
    </message>
    <message>
        <source>CollaborateR6</source>
        <translation>协作六轴</translation>
    </message>
    <message>
        <source>ControlPanel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Fullspeed</source>
        <translation>全速</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Motor off</source>
        <translation>电机关</translation>
    </message>
    <message>
        <source>Motor on</source>
        <translation>电机开</translation>
    </message>
    <message>
        <source>single step</source>
        <translation>单步</translation>
    </message>
    <message>
        <source>cycle</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>cycle run</source>
        <translation>连续运行</translation>
    </message>
    <message>
        <source>motionThread</source>
        <translation>运动线程</translation>
    </message>
    <message>
        <source>errorCode</source>
        <translation>错误码</translation>
    </message>
    <message>
        <source>robMoving</source>
        <translation>机器人运动中</translation>
    </message>
    <message>
        <source>Clicksetting</source>
        <translation>点动设置</translation>
    </message>
    <message>
        <source>coordinate</source>
        <translation>坐标系</translation>
    </message>
    <message>
        <source>base coordinates</source>
        <translation>基坐标</translation>
    </message>
    <message>
        <source>World coordinates</source>
        <translation>世界坐标</translation>
    </message>
    <message>
        <source>tool</source>
        <translation>工具坐标</translation>
    </message>
    <message>
        <source>joint</source>
        <translation>关节</translation>
    </message>
    <message>
        <source>workpiece</source>
        <translation>工件</translation>
    </message>
    <message>
        <source>Pointvelocity</source>
        <translation>点动速度</translation>
    </message>
    <message>
        <source>fundamental</source>
        <translation>点动方式</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>连续</translation>
    </message>
    <message>
        <source>Single short</source>
        <translation>单步短</translation>
    </message>
    <message>
        <source>single middle</source>
        <translation>单步中</translation>
    </message>
    <message>
        <source>single long</source>
        <translation>单步长</translation>
    </message>
    <message>
        <source>instrument</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>tool0</source>
        <translation>工具0</translation>
    </message>
    <message>
        <source>tool1</source>
        <translation>工具1</translation>
    </message>
    <message>
        <source>tool2</source>
        <translation>工具2</translation>
    </message>
    <message>
        <source>tool3</source>
        <translation>工具3</translation>
    </message>
    <message>
        <source>tool4</source>
        <translation>工具4</translation>
    </message>
    <message>
        <source>tool5</source>
        <translation>工具5</translation>
    </message>
    <message>
        <source>tool6</source>
        <translation>工具6</translation>
    </message>
    <message>
        <source>tool7</source>
        <translation>工具7</translation>
    </message>
    <message>
        <source>tool8</source>
        <translation>工具8</translation>
    </message>
    <message>
        <source>tool9</source>
        <translation>工具9</translation>
    </message>
    <message>
        <source>tool10</source>
        <translation>工具10</translation>
    </message>
    <message>
        <source>tool11</source>
        <translation>工具11</translation>
    </message>
    <message>
        <source>tool12</source>
        <translation>工具12</translation>
    </message>
    <message>
        <source>tool13</source>
        <translation>工具13</translation>
    </message>
    <message>
        <source>tool14</source>
        <translation>工具14</translation>
    </message>
    <message>
        <source>tool15</source>
        <translation>工具15</translation>
    </message>
    <message>
        <source>tool16</source>
        <translation>工具16</translation>
    </message>
    <message>
        <source>tool17</source>
        <translation>工具17</translation>
    </message>
    <message>
        <source>tool18</source>
        <translation>工具18</translation>
    </message>
    <message>
        <source>tool19</source>
        <translation>工具19</translation>
    </message>
    <message>
        <source>user0</source>
        <translation>工件0</translation>
    </message>
    <message>
        <source>user1</source>
        <translation>工件1</translation>
    </message>
    <message>
        <source>user2</source>
        <translation>工件2</translation>
    </message>
    <message>
        <source>user3</source>
        <translation>工件3</translation>
    </message>
    <message>
        <source>user4</source>
        <translation>工件4</translation>
    </message>
    <message>
        <source>user5</source>
        <translation>工件5</translation>
    </message>
    <message>
        <source>user6</source>
        <translation>工件6</translation>
    </message>
    <message>
        <source>user7</source>
        <translation>工件7</translation>
    </message>
    <message>
        <source>user8</source>
        <translation>工件8</translation>
    </message>
    <message>
        <source>user9</source>
        <translation>工件9</translation>
    </message>
    <message>
        <source>user10</source>
        <translation>工件10</translation>
    </message>
    <message>
        <source>user11</source>
        <translation>工件11</translation>
    </message>
    <message>
        <source>user12</source>
        <translation>工件12</translation>
    </message>
    <message>
        <source>user13</source>
        <translation>工件13</translation>
    </message>
    <message>
        <source>user14</source>
        <translation>工件14</translation>
    </message>
    <message>
        <source>user15</source>
        <translation>工件15</translation>
    </message>
    <message>
        <source>user16</source>
        <translation>工件16</translation>
    </message>
    <message>
        <source>user17</source>
        <translation>工件17</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>机器人</translation>
    </message>
    <message>
        <source>extAxis</source>
        <translation>外部轴</translation>
    </message>
    <message>
        <source>CoordinatePara</source>
        <translation>坐标参数</translation>
    </message>
    <message>
        <source>external axis</source>
        <translation>外部轴</translation>
    </message>
    <message>
        <source>EJ1</source>
        <translation>EJ1</translation>
    </message>
    <message>
        <source>EJ2</source>
        <translation>EJ2</translation>
    </message>
    <message>
        <source>GT</source>
        <translation>GT</translation>
    </message>
    <message>
        <source>EJ3</source>
        <translation>EJ3</translation>
    </message>
    <message>
        <source>EJ4</source>
        <translation>EJ4</translation>
    </message>
    <message>
        <source>DHCompenPara</source>
        <translation>DH补偿参数</translation>
    </message>
    <message>
        <source>Compen1</source>
        <translation>补偿1</translation>
    </message>
    <message>
        <source>Compen2</source>
        <translation>补偿2</translation>
    </message>
    <message>
        <source>Compen3</source>
        <translation>补偿3</translation>
    </message>
    <message>
        <source>Compen4</source>
        <translation>补偿4</translation>
    </message>
    <message>
        <source>Compen5</source>
        <translation>补偿5</translation>
    </message>
    <message>
        <source>Compen6</source>
        <translation>补偿6</translation>
    </message>
    <message>
        <source>Compen7</source>
        <translation>补偿7</translation>
    </message>
    <message>
        <source>Compen8</source>
        <translation>补偿8</translation>
    </message>
    <message>
        <source>Compen9</source>
        <translation>补偿9</translation>
    </message>
    <message>
        <source>Compen10</source>
        <translation>补偿10</translation>
    </message>
    <message>
        <source>Compen11</source>
        <translation>补偿11</translation>
    </message>
    <message>
        <source>ExtJogSpeed</source>
        <translation>外部轴点动速度</translation>
    </message>
    <message>
        <source>positioner1</source>
        <translation>变位机1</translation>
    </message>
    <message>
        <source>positioner2</source>
        <translation>变位机2</translation>
    </message>
    <message>
        <source>groundRack</source>
        <translation>地轨</translation>
    </message>
    <message>
        <source>positioner3</source>
        <translation>变位机3</translation>
    </message>
    <message>
        <source>positioner4</source>
        <translation>变位机4</translation>
    </message>
    <message>
        <source>°/s|mm/s</source>
        <translation>°/秒|毫米/秒</translation>
    </message>
    <message>
        <source>ExtJogAccle</source>
        <translation>外部轴点动加速度</translation>
    </message>
    <message>
        <source>ExtJogDecTimeMax</source>
        <translation>外部轴最大减速时间</translation>
    </message>
    <message>
        <source>ExtStep</source>
        <translation>外部轴步长</translation>
    </message>
    <message>
        <source>ShortStep</source>
        <translation>短步长</translation>
    </message>
    <message>
        <source>MiddleStep</source>
        <translation>中步长</translation>
    </message>
    <message>
        <source>LongStep</source>
        <translation>长步长</translation>
    </message>
    <message>
        <source>JointStep</source>
        <translation>关节步长</translation>
    </message>
    <message>
        <source>SpaceStep</source>
        <translation>空间步长</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>EJointPosition</source>
        <translation>外部轴位置</translation>
    </message>
    <message>
        <source>negative limit</source>
        <translation>负限位</translation>
    </message>
    <message>
        <source>positive limit</source>
        <translation>正限位</translation>
    </message>
    <message>
        <source>max speed</source>
        <translation>最大速度</translation>
    </message>
    <message>
        <source>extMaxAcc</source>
        <translation>外部轴最大加速度</translation>
    </message>
    <message>
        <source>°/s^2|mm/s^2</source>
        <translation>°/秒²|毫米/秒²</translation>
    </message>
    <message>
        <source>extMaxJerk</source>
        <translation>外部轴最大加加速度</translation>
    </message>
    <message>
        <source>°/s^3|mm/s^3</source>
        <translation>°/秒³|毫米/秒³</translation>
    </message>
    <message>
        <source>sys1</source>
        <translation>坐标系1</translation>
    </message>
    <message>
        <source>sys2</source>
        <translation>坐标系2</translation>
    </message>
    <message>
        <source>presetPara</source>
        <translation>预设参数</translation>
    </message>
    <message>
        <source>positioner1Ratio</source>
        <translation>变位机1减速比</translation>
    </message>
    <message>
        <source>positioner2Ratio</source>
        <translation>变位机2减速比</translation>
    </message>
    <message>
        <source>groundRackLead</source>
        <translation>地轨导程</translation>
    </message>
    <message>
        <source>positioner3Ratio</source>
        <translation>变位机3减速比</translation>
    </message>
    <message>
        <source>positioner4Ratio</source>
        <translation>变位机4减速比</translation>
    </message>
    <message>
        <source>rotationAngle</source>
        <translation>旋转角度</translation>
    </message>
    <message>
        <source>rotationAngle1</source>
        <translation>旋转角度1</translation>
    </message>
    <message>
        <source>rotationAngle2</source>
        <translation>旋转角度2</translation>
    </message>
    <message>
        <source>extAxisCalibError</source>
        <translation>外部轴标定误差</translation>
    </message>
    <message>
        <source>minError</source>
        <translation>最小误差</translation>
    </message>
    <message>
        <source>maxError</source>
        <translation>最大误差</translation>
    </message>
    <message>
        <source>argError</source>
        <translation>平均误差</translation>
    </message>
    <message>
        <source>toolCalibError</source>
        <translation>工具标定误差</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>lastStep</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>nextStep</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>exit demarcate</source>
        <translation>退出标定</translation>
    </message>
    <message>
        <source>Do you want to exit the calibration process and clear the calibration data?</source>
        <translation>是否退出标定流程并清除标定数据？</translation>
    </message>
    <message>
        <source>recorded</source>
        <translation>已记录</translation>
    </message>
    <message>
        <source>point pos%1</source>
        <translation>点位%1</translation>
    </message>
    <message>
        <source>calibratePaint</source>
        <translation>标定点</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>record Point</source>
        <translation>记录点</translation>
    </message>
    <message>
        <source>press target</source>
        <translation>按住到点</translation>
    </message>
    <message>
        <source>accomplish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Calibrate the %1 point:</source>
        <translation>标定第%1个点：</translation>
    </message>
    <message>
        <source>tool%1</source>
        <translation>工具%1</translation>
    </message>
    <message>
        <source>user%1</source>
        <translation>用户%1</translation>
    </message>
    <message>
        <source>tool calibration</source>
        <translation>工具标定</translation>
    </message>
    <message>
        <source>work calibration</source>
        <translation>工件标定</translation>
    </message>
    <message>
        <source>curToolNumber</source>
        <translation>当前工具号</translation>
    </message>
    <message>
        <source>worksNumber</source>
        <translation>工件号</translation>
    </message>
    <message>
        <source>toolCali</source>
        <translation>工具标定</translation>
    </message>
    <message>
        <source>extAxisCali</source>
        <translation>外部轴标定</translation>
    </message>
    <message>
        <source>partCali</source>
        <translation>工件坐标标定</translation>
    </message>
    <message>
        <source>autoCali</source>
        <translation>自动标定</translation>
    </message>
    <message>
        <source>open revise</source>
        <translation>开启修改</translation>
    </message>
    <message>
        <source>colse revise</source>
        <translation>关闭修改</translation>
    </message>
    <message>
        <source>demarcate</source>
        <translation>标定</translation>
    </message>
    <message>
        <source>toolPara</source>
        <translation>工具参数</translation>
    </message>
    <message>
        <source>caliMethod</source>
        <translation>标定方法</translation>
    </message>
    <message>
        <source>toolCaliView</source>
        <translation>示教点位</translation>
    </message>
    <message>
        <source>caliResult</source>
        <translation>标定结果</translation>
    </message>
    <message>
        <source>4-point calibration</source>
        <translation>四点标定</translation>
    </message>
    <message>
        <source>5-point calibration</source>
        <translation>五点标定</translation>
    </message>
    <message>
        <source>TCP default value</source>
        <translation>TCP默认值</translation>
    </message>
    <message>
        <source>TCP and X</source>
        <translation>TCP和X</translation>
    </message>
    <message>
        <source>TCP and Z</source>
        <translation>TCP和Z</translation>
    </message>
    <message>
        <source>TCP and X, Z</source>
        <translation>TCP和X、Z</translation>
    </message>
    <message>
        <source>againTeach</source>
        <translation>重新示教</translation>
    </message>
    <message>
        <source>Accuracy verification: After the calibration is completed, turn on this function, and the external axis robot will follow the movement.</source>
        <translation>精度验证：标定完成后打开此功能，外部轴运动时机器人跟随运动。</translation>
    </message>
    <message>
        <source>After writing the ontology parameters, the current robot position will be set to zero.</source>
        <translation>写入本体参数后，机器人当前位置将被置零。</translation>
    </message>
    <message>
        <source>AutoCalibration requires a valid tool number to be calibrated!</source>
        <translation>自动标定需要一个已标定的有效工具号！</translation>
    </message>
    <message>
        <source>Body parameter modification</source>
        <translation>本体参数修改</translation>
    </message>
    <message>
        <source>Body parameter writing:
 input the theoretical rod length and deceleration ratio of the current robot and write it to the controller, after writing it needs to power off to take effect.</source>
        <translation>本体参数写入：
 输入当前机器人的理论杆长和减速比并写入控制器，写入后需断电重启才能生效。</translation>
    </message>
    <message>
        <source>CaliView</source>
        <translation>示教点位</translation>
    </message>
    <message>
        <source>Convergence error Settings :
1:Convergence error is an integer, greater than 0, less than 100. 
2:If the fixed error is greater than 5, the convergence error can be properly improved and then calculated. 
3:The convergence error setting should not be greater than 10, otherwise it is recommended to re-calibrate. 
4:The meaning of convergence error is: the sum of squares of the errors of all points in the x, y, and z directions, without units.</source>
        <translation>收敛误差设置：
1：收敛误差为整数，大于0，小于100。
2：若标定误差大于5，可适当提高收敛误差后再计算。
3：收敛误差不宜大于10，否则建议重新标定。
4：收敛误差的含义：所有点在x、y、z方向误差的平方和，无单位。</translation>
    </message>
    <message>
        <source>Method :
1:ground track calibration points 
2:positioner 1 calibration points 6; 
3:Positioner 3 calibration points 6; 
4:Positioner 1+2 calibration points 8; 
5:Positioner 3+4 calibration points 8.</source>
        <translation>方法：
1：地轨标定点数2；
2：变位机1标定点数6；
3：变位机3标定点数6；
4：变位机1+2标定点数8；
5：变位机3+4标定点数8。</translation>
    </message>
    <message>
        <source>Note: Calibrating of positioner can only be applied at zero position.</source>
        <translation>注：变位机标定结果只能在零点位置应用。</translation>
    </message>
    <message>
        <source>Note: There is no error in earth orbit calibration, and it can be applied.</source>
        <translation>注：地轨标定无误差，可直接应用。</translation>
    </message>
    <message>
        <source>Note: 
The calibration of positioner needs to carry out the external axis back to zero first, and then start the calibration. 
Switching the calibration method clears the recorded points.</source>
        <translation>注：
变位机标定前需先将外部轴回零，再开始标定。
切换标定方法会清除已记录的点。</translation>
    </message>
    <message>
        <source>Only 6-axis models are open for self calibration!</source>
        <translation>仅六轴机型开放自动标定！</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Para restart takes effect!</source>
        <translation>参数重启后生效！</translation>
    </message>
    <message>
        <source>Parameters :
 external axis calibration parameters, external axis coordinates in the robot base system under the relative pose expression.</source>
        <translation>参数：
 外部轴标定参数，外部轴坐标系在机器人基坐标系下的相对位姿。</translation>
    </message>
    <message>
        <source>Preset parameter :
 Set this parameter to a theoretical parameter before calibration to improve calibration accuracy.</source>
        <translation>预设参数：
 标定前将此参数设为理论值，可提高标定精度。</translation>
    </message>
    <message>
        <source>System number :
 External axis calibration specified job number.</source>
        <translation>系统号：
 外部轴标定指定的系统号。</translation>
    </message>
    <message>
        <source>autoCaliPara</source>
        <translation>本体参数</translation>
    </message>
    <message>
        <source>autoCaliView</source>
        <translation>示教点位</translation>
    </message>
    <message>
        <source>calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>calibration method:%1</source>
        <translation>标定方法：%1</translation>
    </message>
    <message>
        <source>extAxis calibration</source>
        <translation>外部轴标定</translation>
    </message>
    <message>
        <source>extAxisDemarcate</source>
        <translation>外部轴标定</translation>
    </message>
    <message>
        <source>extAxisPara</source>
        <translation>外部轴参数</translation>
    </message>
    <message>
        <source>extMove</source>
        <translation>运动到点</translation>
    </message>
    <message>
        <source>firstGroup</source>
        <translation>第一组</translation>
    </message>
    <message>
        <source>pointAuto calibration</source>
        <translation>自动标定</translation>
    </message>
    <message>
        <source>pointAutoCalibration</source>
        <translation>自动标定示教</translation>
    </message>
    <message>
        <source>positioner</source>
        <translation>变位机</translation>
    </message>
    <message>
        <source>positioner%1</source>
        <translation>变位机%1</translation>
    </message>
    <message>
        <source>positionerToZero</source>
        <translation>变位机回零</translation>
    </message>
    <message>
        <source>precisionValidation</source>
        <translation>精度验证</translation>
    </message>
    <message>
        <source>threeGroup</source>
        <translation>第三组</translation>
    </message>
    <message>
        <source>toZero</source>
        <translation>回零</translation>
    </message>
    <message>
        <source>twoGroup</source>
        <translation>第二组</translation>
    </message>
    <message>
        <source>useWorksNumber</source>
        <translation>应用工件号</translation>
    </message>
    <message>
        <source>workPara</source>
        <translation>工件参数</translation>
    </message>
    <message>
        <source>write realityPara</source>
        <translation>写入本体参数</translation>
    </message>
    <message>
        <source>useToolNumber</source>
        <translation>应用工具号</translation>
    </message>
    <message>
        <source>method</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>posture</source>
        <translation>姿态</translation>
    </message>
    <message>
        <source>Tool number :
 Tool number of the application for which the selected tool is calibrated.</source>
        <translation>工具号：
 所选工具标定后应用到的工具号。</translation>
    </message>
    <message>
        <source>Parameter :
 Tool parameter, expressed as the relative position of the tool end at the end of the robot flange.</source>
        <translation>参数：
 工具参数，表示工具末端相对机器人法兰末端的位置。</translation>
    </message>
    <message>
        <source>Methods :
 4-point calibration:Using the least square method, the base calibration point was 4 points; 
 5-point calibration:Using the error method, the base calibration point is 5 points.</source>
        <translation>方法：
 四点标定：采用最小二乘法，基础标定点为4个；
 五点标定：采用误差法，基础标定点为5个。</translation>
    </message>
    <message>
        <source>Gesture :
 TCP default value:gesture write default value; 
 TCP and X:Only the X-axis attitude is calibrated; 
 TCP and Z:calibration of Z-axis attitude only; 
 TCP and X, Z:X, Z axis attitude are calibrated.</source>
        <translation>姿态：
 TCP默认值：姿态写入默认值；
 TCP和X：只标定X轴姿态；
 TCP和Z：只标定Z轴姿态；
 TCP和X、Z：标定X、Z轴姿态。</translation>
    </message>
    <message>
        <source>Note: 
switching calibration method, attitude will clear the recorded point.</source>
        <translation>注意：
切换标定方法或姿态将清除已记录的点。</translation>
    </message>
    <message>
        <source>result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>autoError</source>
        <translation>自动标定误差</translation>
    </message>
    <message>
        <source>demaError</source>
        <translation>标定误差</translation>
    </message>
    <message>
        <source>converError</source>
        <translation>收敛误差</translation>
    </message>
    <message>
        <source>extselect</source>
        <translation>外部轴选择</translation>
    </message>
    <message>
        <source>SelectProgram</source>
        <translation>焊接程序选择</translation>
    </message>
    <message>
        <source>WeldingStart</source>
        <translation>焊接启动</translation>
    </message>
    <message>
        <source>SwingingStart</source>
        <translation>摆焊启动</translation>
    </message>
    <message>
        <source>UsingWeldingSpeed</source>
        <translation>使用焊接速度</translation>
    </message>
    <message>
        <source>SilkTransport</source>
        <translation>送丝</translation>
    </message>
    <message>
        <source>system input</source>
        <translation>系统输入</translation>
    </message>
    <message>
        <source>extStart</source>
        <translation>外部启动</translation>
    </message>
    <message>
        <source>extStop</source>
        <translation>外部停止</translation>
    </message>
    <message>
        <source>scram</source>
        <translation>急停</translation>
    </message>
    <message>
        <source>safety door</source>
        <translation>安全门</translation>
    </message>
    <message>
        <source>clear error</source>
        <translation>清除错误</translation>
    </message>
    <message>
        <source>extEnable</source>
        <translation>外部使能</translation>
    </message>
    <message>
        <source>extDisEnable</source>
        <translation>外部去使能</translation>
    </message>
    <message>
        <source>system out</source>
        <translation>系统输出</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>in service</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>使能</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Do you want to modify the I/O function?</source>
        <translation>是否修改I/O功能？</translation>
    </message>
    <message>
        <source>Are you sure to set the %1 function to default?</source>
        <translation>确定将%1功能恢复为默认设置吗？</translation>
    </message>
    <message>
        <source>SelectWeldPara</source>
        <translation>选择焊接参数</translation>
    </message>
    <message>
        <source>SelectSwingingPara</source>
        <translation>选择摆动参数</translation>
    </message>
    <message>
        <source>ArcInitiationPara</source>
        <translation>起收弧参数</translation>
    </message>
    <message>
        <source>WeldAdjust</source>
        <translation>焊接调节</translation>
    </message>
    <message>
        <source>SwingAdjust</source>
        <translation>摆动调节</translation>
    </message>
    <message>
        <source>ArcInitAdjust</source>
        <translation>起收弧调节</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>当前值</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>FlatCharacteristic</source>
        <translation>平特性</translation>
    </message>
    <message>
        <source>ProgramPulse</source>
        <translation>程序脉冲</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>调用</translation>
    </message>
    <message>
        <source>LargeMeltingDepth</source>
        <translation>大熔深</translation>
    </message>
    <message>
        <source>FastPulse</source>
        <translation>快速脉冲</translation>
    </message>
    <message>
        <source>NotSwing</source>
        <translation>不摆动</translation>
    </message>
    <message>
        <source>ZShapedSwing</source>
        <translation>Z字摆</translation>
    </message>
    <message>
        <source>VShapedSwing</source>
        <translation>V字摆</translation>
    </message>
    <message>
        <source>TriangularPendulum</source>
        <translation>三角摆</translation>
    </message>
    <message>
        <source>CircularPendulum</source>
        <translation>圆形摆</translation>
    </message>
    <message>
        <source>EightCharacterPendulum</source>
        <translation>8字摆</translation>
    </message>
    <message>
        <source>No</source>
        <translation>不</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>跟随</translation>
    </message>
    <message>
        <source>RestoreDefault</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Do you want to restore the initial value of variable %1 to its default settings?</source>
        <translation>是否将变量%1的初始值恢复为默认设置？</translation>
    </message>
    <message>
        <source>Press and hold the button to feed or draw the welding wire at a speed of 50 millimeters per second</source>
        <translation>按住按钮，以每秒50毫米的速度送丝或退丝</translation>
    </message>
    <message>
        <source>Click the protruding button to send out a 15mm welding wire</source>
        <translation>点击点动送丝按钮，送出15毫米焊丝</translation>
    </message>
    <message>
        <source>As long as the button is held down, the protective gas will remain on</source>
        <translation>按住按钮期间，保护气保持开启</translation>
    </message>
    <message>
        <source>LockArcWeldProc</source>
        <translation>锁定焊接工艺</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>焊机</translation>
    </message>
    <message>
        <source>Commu</source>
        <translation>通讯</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>送丝</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>退丝</translation>
    </message>
    <message>
        <source>extend</source>
        <translation>点动送丝</translation>
    </message>
    <message>
        <source>ProtectiveGas</source>
        <translation>保护气</translation>
    </message>
    <message>
        <source>WeldCommu</source>
        <translation>焊机通讯</translation>
    </message>
    <message>
        <source>WeldCommuState</source>
        <translation>焊机通讯状态</translation>
    </message>
    <message>
        <source>WeldPowerFactory</source>
        <translation>焊机厂家</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Otto</source>
        <translation>奥太</translation>
    </message>
    <message>
        <source>Magnite</source>
        <translation>麦格米特</translation>
    </message>
    <message>
        <source>PointMotionSingularPara</source>
        <translation>点位运动奇异参数</translation>
    </message>
    <message>
        <source>StrangeAvoSwitch</source>
        <translation>奇异规避开关</translation>
    </message>
    <message>
        <source>Shoulder Singularity Setting</source>
        <translation>肩部奇异设置</translation>
    </message>
    <message>
        <source>Elbow Singularity Setting</source>
        <translation>肘部奇异设置</translation>
    </message>
    <message>
        <source>Wrist Singularity Setting</source>
        <translation>腕部奇异设置</translation>
    </message>
    <message>
        <source>Nominal Damping Setting</source>
        <translation>名义阻尼设置</translation>
    </message>
    <message>
        <source>Translation Singula Coefficient</source>
        <translation>平移奇异系数</translation>
    </message>
    <message>
        <source>Rotation Singular Coefficient</source>
        <translation>旋转奇异系数</translation>
    </message>
    <message>
        <source>SpaceOverspeedProtecPara</source>
        <translation>空间超速保护参数</translation>
    </message>
    <message>
        <source>OverspeedSwitch</source>
        <translation>超速保护开关</translation>
    </message>
    <message>
        <source>Speed Pplace Time</source>
        <translation>速度规划时间</translation>
    </message>
    <message>
        <source>CP Adjustment</source>
        <translation>CP调整比例</translation>
    </message>
    <message>
        <source>Speed Search Frequency</source>
        <translation>速度搜索次数</translation>
    </message>
    <message>
        <source>AccAndDecPlanPara</source>
        <translation>加减速规划参数</translation>
    </message>
    <message>
        <source>advanced set</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>switchSet</source>
        <translation>开关设置</translation>
    </message>
    <message>
        <source>configurationPara</source>
        <translation>配置参数</translation>
    </message>
    <message>
        <source>robot look zero</source>
        <translation>机器人找零</translation>
    </message>
    <message>
        <source>ExtAxis look zero</source>
        <translation>外部轴找零</translation>
    </message>
    <message>
        <source>StrangeAvo</source>
        <translation>奇异规避</translation>
    </message>
    <message>
        <source>OverSpeedPro</source>
        <translation>超速保护</translation>
    </message>
    <message>
        <source>AddDelPlan</source>
        <translation>加减速规划</translation>
    </message>
    <message>
        <source>virtualEnable</source>
        <translation>虚拟使能</translation>
    </message>
    <message>
        <source>virtualMode</source>
        <translation>虚拟模式</translation>
    </message>
    <message>
        <source>PointerFollow</source>
        <translation>指针跟随</translation>
    </message>
    <message>
        <source>AxisSimu</source>
        <translation>轴仿真</translation>
    </message>
    <message>
        <source>switch robot type</source>
        <translation>切换机器人类型</translation>
    </message>
    <message>
        <source>Do you want to change the robot type?</source>
        <translation>是否更改机器人类型？</translation>
    </message>
    <message>
        <source>set zero</source>
        <translation>设置零点</translation>
    </message>
    <message>
        <source>update zero</source>
        <translation>更新零点</translation>
    </message>
    <message>
        <source>back zero</source>
        <translation>回零</translation>
    </message>
    <message>
        <source>Is the tick axis set to zero?</source>
        <translation>是否将勾选的轴设置为零点？</translation>
    </message>
    <message>
        <source>Is the zero update operation performed on the selected shaft, and the execution must ensure that the selected robot shaft is at the mechanical zero position?</source>
        <translation>执行前须确保所选机器人轴位于机械零点位置，是否对所选轴执行零点更新？</translation>
    </message>
    <message>
        <source>Robot back zero</source>
        <translation>机器人回零</translation>
    </message>
    <message>
        <source>No valid axis number selected!</source>
        <translation>未选择有效的轴号！</translation>
    </message>
    <message>
        <source>Do you want to return to zero?</source>
        <translation>是否回零？</translation>
    </message>
    <message>
        <source>exAxis back zero</source>
        <translation>外部轴回零</translation>
    </message>
    <message>
        <source>Note: When axis 1/2 is selected, axes 4 and 5 are not selected. When axis 4/5 is selected, axes 1 and 2 are not selected.</source>
        <translation>注：选择轴1/2时，轴4和轴5不可选；选择轴4/5时，轴1和轴2不可选。</translation>
    </message>
    <message>
        <source>single display</source>
        <translation>单圈显示</translation>
    </message>
    <message>
        <source>multiturn display</source>
        <translation>多圈显示</translation>
    </message>
    <message>
        <source>note</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>SignalConf</source>
        <translation>信号配置</translation>
    </message>
    <message>
        <source>HandPulseConf</source>
        <translation>手轮配置</translation>
    </message>
    <message>
        <source>CoordAxis</source>
        <translation>坐标轴</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>轴</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>倍率</translation>
    </message>
    <message>
        <source>HighSpeedPulse</source>
        <translation>高速脉冲</translation>
    </message>
    <message>
        <source>GearDisplace</source>
        <translation>档位移</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>滤波</translation>
    </message>
    <message>
        <source>Coeff</source>
        <translation>系数</translation>
    </message>
    <message>
        <source>AccAndDecPlanSwitch</source>
        <translation>加减速规划方式</translation>
    </message>
    <message>
        <source>Acceleration and deceleration values</source>
        <translation>加减速度值</translation>
    </message>
    <message>
        <source>Acceleration and deceleration time</source>
        <translation>加减速时间</translation>
    </message>
    <message>
        <source>Acceleration time</source>
        <translation>加速时间</translation>
    </message>
    <message>
        <source>Deceleration time</source>
        <translation>减速时间</translation>
    </message>
    <message>
        <source>TrajectoryPlan</source>
        <translation>轨迹规划</translation>
    </message>
    <message>
        <source>Trajectory planning mode</source>
        <translation>轨迹规划模式</translation>
    </message>
    <message>
        <source>Positioning Width X</source>
        <translation>X定位宽度</translation>
    </message>
    <message>
        <source>Positioning Width Y</source>
        <translation>Y定位宽度</translation>
    </message>
    <message>
        <source>Positioning Width Z</source>
        <translation>Z定位宽度</translation>
    </message>
    <message>
        <source>Positioning Width Attitude</source>
        <translation>姿态定位宽度</translation>
    </message>
    <message>
        <source>Positioning Width Extaxis</source>
        <translation>外部轴定位宽度</translation>
    </message>
    <message>
        <source>autoConnectRod</source>
        <translation>自动标定连杆参数</translation>
    </message>
    <message>
        <source>m1</source>
        <translation>m1</translation>
    </message>
    <message>
        <source>m2</source>
        <translation>m2</translation>
    </message>
    <message>
        <source>m3</source>
        <translation>m3</translation>
    </message>
    <message>
        <source>autoRatio</source>
        <translation>自动标定减速比</translation>
    </message>
    <message>
        <source>k1</source>
        <translation>k1</translation>
    </message>
    <message>
        <source>k2</source>
        <translation>k2</translation>
    </message>
    <message>
        <source>k3</source>
        <translation>k3</translation>
    </message>
    <message>
        <source>k4</source>
        <translation>k4</translation>
    </message>
    <message>
        <source>k5</source>
        <translation>k5</translation>
    </message>
    <message>
        <source>k6</source>
        <translation>k6</translation>
    </message>
    <message>
        <source>SpaceManualSpeed</source>
        <translation>空间手动速度</translation>
    </message>
    <message>
        <source>Posture</source>
        <translation>姿态</translation>
    </message>
    <message>
        <source>mm/s|°/s</source>
        <translation>毫米/秒|°/秒</translation>
    </message>
    <message>
        <source>SpaceManualAccle</source>
        <translation>空间手动加速度</translation>
    </message>
    <message>
        <source>SpaceDecTimeMax</source>
        <translation>空间最大减速时间</translation>
    </message>
    <message>
        <source>spaceMaxSpeed</source>
        <translation>空间最大速度</translation>
    </message>
    <message>
        <source>spaceMaxAcc</source>
        <translation>空间最大加速度</translation>
    </message>
    <message>
        <source>mm/s^2|°/s^2</source>
        <translation>毫米/秒²|°/秒²</translation>
    </message>
    <message>
        <source>spaceMaxJerk</source>
        <translation>空间最大加加速度</translation>
    </message>
    <message>
        <source>mm/s^3|°/s^3</source>
        <translation>毫米/秒³|°/秒³</translation>
    </message>
    <message>
        <source>CurAxisSpeed</source>
        <translation>当前轴速度</translation>
    </message>
    <message>
        <source>MaxAxisSpeed</source>
        <translation>最大轴速度</translation>
    </message>
    <message>
        <source>CurMotorSpeed</source>
        <translation>当前电机转速</translation>
    </message>
    <message>
        <source>r/min</source>
        <translation>转/分</translation>
    </message>
    <message>
        <source>MaxMotorSpeed</source>
        <translation>最大电机转速</translation>
    </message>
    <message>
        <source>CurMotorTorque</source>
        <translation>当前电机转矩</translation>
    </message>
    <message>
        <source>‰</source>
        <translation>‰</translation>
    </message>
    <message>
        <source>MaxMotorTorque</source>
        <translation>最大电机转矩</translation>
    </message>
    <message>
        <source>CurLoadRate</source>
        <translation>当前负载率</translation>
    </message>
    <message>
        <source>MaxLoadRate</source>
        <translation>最大负载率</translation>
    </message>
    <message>
        <source>MotorMaxSpeed</source>
        <translation>电机最高转速</translation>
    </message>
    <message>
        <source>MotorMaxTorque</source>
        <translation>电机最大转矩</translation>
    </message>
    <message>
        <source>N*m</source>
        <translation>牛·米</translation>
    </message>
    <message>
        <source>MotorRatedTorque</source>
        <translation>电机额定转矩</translation>
    </message>
    <message>
        <source>mN*m</source>
        <translation>毫牛·米</translation>
    </message>
    <message>
        <source>SpacePosition</source>
        <translation>空间位置</translation>
    </message>
    <message>
        <source>JointPosition</source>
        <translation>关节位置</translation>
    </message>
    <message>
        <source>SpacePosition2</source>
        <translation>空间位置2</translation>
    </message>
    <message>
        <source>JointPosition2</source>
        <translation>关节位置2</translation>
    </message>
    <message>
        <source>cancel change</source>
        <translation>取消修改</translation>
    </message>
    <message>
        <source>affirm change</source>
        <translation>确认修改</translation>
    </message>
    <message>
        <source>restore default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Loading secondary interface</source>
        <translation>加载二级界面</translation>
    </message>
    <message>
        <source>The %2 of Level 1 interface %1 failed to load!</source>
        <translation>一级界面%1的第%2个二级界面加载失败！</translation>
    </message>
    <message>
        <source>disconnected controller</source>
        <translation>控制器未连接</translation>
    </message>
    <message>
        <source>the controller is not powered on</source>
        <translation>控制器未上电</translation>
    </message>
    <message>
        <source>Till</source>
        <translation>直到</translation>
    </message>
    <message>
        <source>Sense</source>
        <translation>感知</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>寻位</translation>
    </message>
    <message>
        <source>Singular</source>
        <translation>奇异点</translation>
    </message>
    <message>
        <source>TimeMax</source>
        <translation>最长时间</translation>
    </message>
    <message>
        <source>PointNumber4</source>
        <translation>点位4</translation>
    </message>
    <message>
        <source>ProcessOut</source>
        <translation>过程输出</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>摆焊</translation>
    </message>
    <message>
        <source>ConstTime</source>
        <translation>持续时间</translation>
    </message>
    <message>
        <source>MoveOrder</source>
        <translation>运动指令</translation>
    </message>
    <message>
        <source>HeldOrder</source>
        <translation>焊接指令</translation>
    </message>
    <message>
        <source>ControlOrder</source>
        <translation>控制指令</translation>
    </message>
    <message>
        <source>SignalOrder</source>
        <translation>信号指令</translation>
    </message>
    <message>
        <source>OperationsOrder</source>
        <translation>运算指令</translation>
    </message>
    <message>
        <source>WaitOrder</source>
        <translation>等待指令</translation>
    </message>
    <message>
        <source>SystemOrder</source>
        <translation>系统指令</translation>
    </message>
    <message>
        <source>TrayOrder</source>
        <translation>码垛指令</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>指令</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>计时</translation>
    </message>
    <message>
        <source>ErrorProcess</source>
        <translation>错误处理</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>点位</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>过渡区</translation>
    </message>
    <message>
        <source>TargetMidPos</source>
        <translation>中间点</translation>
    </message>
    <message>
        <source>Arch</source>
        <translation>门型参数</translation>
    </message>
    <message>
        <source>Start and end arc para</source>
        <translation>起收弧参数</translation>
    </message>
    <message>
        <source>Main held para</source>
        <translation>焊接主参数</translation>
    </message>
    <message>
        <source>If Condition</source>
        <translation>判断条件</translation>
    </message>
    <message>
        <source>Edit Order Struct</source>
        <translation>编辑指令结构</translation>
    </message>
    <message>
        <source>Drop down box detection is empty.</source>
        <translation>下拉框检测为空。</translation>
    </message>
    <message>
        <source>Change Line%1:</source>
        <translation>修改第%1行：</translation>
    </message>
    <message>
        <source>add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Not select an order line. Please select an order.</source>
        <translation>未选中指令行，请选择一条指令。</translation>
    </message>
    <message>
        <source>No Func before cursor position.</source>
        <translation>光标位置之前没有函数。</translation>
    </message>
    <message>
        <source>Edit Order</source>
        <translation>编辑指令</translation>
    </message>
    <message>
        <source>Logic</source>
        <translation>逻辑</translation>
    </message>
    <message>
        <source>If Logic</source>
        <translation>判断逻辑</translation>
    </message>
    <message>
        <source> Condition</source>
        <translation> 条件</translation>
    </message>
    <message>
        <source> Logic</source>
        <translation> 逻辑</translation>
    </message>
    <message>
        <source>waitCondition</source>
        <translation>等待条件</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>循环变量</translation>
    </message>
    <message>
        <source>InitValue</source>
        <translation>初始值</translation>
    </message>
    <message>
        <source>EndValue</source>
        <translation>结束值</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步长</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>FuncName</source>
        <translation>函数名</translation>
    </message>
    <message>
        <source>SetOut</source>
        <translation>输出信号</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Equal Target</source>
        <translation>赋值目标</translation>
    </message>
    <message>
        <source>Equal Source</source>
        <translation>赋值来源</translation>
    </message>
    <message>
        <source>StarAddr</source>
        <translation>起始地址</translation>
    </message>
    <message>
        <source>VarName</source>
        <translation>变量名</translation>
    </message>
    <message>
        <source>waitTime</source>
        <translation>等待时间</translation>
    </message>
    <message>
        <source>waitCondition1</source>
        <translation>等待条件1</translation>
    </message>
    <message>
        <source>waitLogic</source>
        <translation>等待逻辑</translation>
    </message>
    <message>
        <source>waitCondition2</source>
        <translation>等待条件2</translation>
    </message>
    <message>
        <source>noteContent</source>
        <translation>注释内容</translation>
    </message>
    <message>
        <source>Var</source>
        <translation>变量</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Func</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>键</translation>
    </message>
    <message>
        <source>String</source>
        <translation>字符串</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>TrayNumber</source>
        <translation>托盘号</translation>
    </message>
    <message>
        <source>PointNumber1</source>
        <translation>点位1</translation>
    </message>
    <message>
        <source>PointNumber2</source>
        <translation>点位2</translation>
    </message>
    <message>
        <source>PointNumber3</source>
        <translation>点位3</translation>
    </message>
    <message>
        <source>SubzoneNumber1</source>
        <translation>分区数1</translation>
    </message>
    <message>
        <source>SubzoneNumber2</source>
        <translation>分区数2</translation>
    </message>
    <message>
        <source>ExtSysSate</source>
        <translation>外部轴状态</translation>
    </message>
    <message>
        <source>ClockNumber</source>
        <translation>计时器号</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>编译</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>运动</translation>
    </message>
    <message>
        <source>Meg</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Optional Para</source>
        <translation>可选参数</translation>
    </message>
    <message>
        <source>Create Var</source>
        <translation>新建变量</translation>
    </message>
    <message>
        <source>record point</source>
        <translation>记录点位</translation>
    </message>
    <message>
        <source>Clear Var</source>
        <translation>清除变量</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>声明</translation>
    </message>
    <message>
        <source>Initial Value</source>
        <translation>初始值</translation>
    </message>
    <message>
        <source>Actual Value</source>
        <translation>实际值</translation>
    </message>
    <message>
        <source>Edit Var</source>
        <translation>编辑变量</translation>
    </message>
    <message>
        <source>Modifying the array dimension/size will delete its initial value and regenerate the variable.</source>
        <translation>修改数组维数或大小将删除其初始值并重新生成变量。</translation>
    </message>
    <message>
        <source>Create var fail, initValue&apos;s size invalid</source>
        <translation>新建变量失败，初始值的大小无效</translation>
    </message>
    <message>
        <source>Edit var fail, initValue&apos;s size invalid</source>
        <translation>编辑变量失败，初始值的大小无效</translation>
    </message>
    <message>
        <source>Create var fail, statement data&apos;s size invalid</source>
        <translation>新建变量失败，声明数据的大小无效</translation>
    </message>
    <message>
        <source>Edit var fail, statement data&apos;s size invalid</source>
        <translation>编辑变量失败，声明数据的大小无效</translation>
    </message>
    <message>
        <source>Create var fail, write to file fail</source>
        <translation>新建变量失败，写入文件失败</translation>
    </message>
    <message>
        <source>Add Var</source>
        <translation>添加变量</translation>
    </message>
    <message>
        <source>Add var success</source>
        <translation>添加变量成功</translation>
    </message>
    <message>
        <source>Edit var fail, write to file fail</source>
        <translation>编辑变量失败，写入文件失败</translation>
    </message>
    <message>
        <source>Edit var fail, delete last name fail</source>
        <translation>编辑变量失败，删除原名称失败</translation>
    </message>
    <message>
        <source>Edit var success</source>
        <translation>编辑变量成功</translation>
    </message>
    <message>
        <source>Edit var fail, write to controller fail</source>
        <translation>编辑变量失败，写入控制器失败</translation>
    </message>
    <message>
        <source>Wether to clear %1 ?</source>
        <translation>是否清除%1？</translation>
    </message>
    <message>
        <source>Variables will be written as default values.
This operation cannot be undone</source>
        <translation>变量将被写为默认值。
此操作无法撤销</translation>
    </message>
    <message>
        <source>Make sure to record pos</source>
        <translation>确定记录位置</translation>
    </message>
    <message>
        <source>Make sure to record pos:%1?</source>
        <translation>确定记录位置：%1？</translation>
    </message>
    <message>
        <source>Record Pos</source>
        <translation>记录位置</translation>
    </message>
    <message>
        <source>%1 variable fail!</source>
        <translation>%1变量失败！</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>已用</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OnlineValue</source>
        <translation>在线值</translation>
    </message>
    <message>
        <source>Program Data</source>
        <translation>程序数据</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Way</source>
        <translation>方式</translation>
    </message>
    <message>
        <source>Do you want to %1 the variable named: %2 ?</source>
        <translation>是否%1名为%2的变量？</translation>
    </message>
    <message>
        <source>The new variable named: %1.</source>
        <translation>新变量名为：%1。</translation>
    </message>
    <message>
        <source>Remove Var</source>
        <translation>删除变量</translation>
    </message>
    <message>
        <source>The thread=%1 using variable is running</source>
        <translation>使用该变量的线程%1正在运行</translation>
    </message>
    <message>
        <source>ExecuteMotion To Point</source>
        <translation>运动到点</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Euler</source>
        <translation>欧拉角</translation>
    </message>
    <message>
        <source>ThetaType</source>
        <translation>姿态类型</translation>
    </message>
    <message>
        <source>CoordSys</source>
        <translation>坐标系</translation>
    </message>
    <message>
        <source>Edit Expr</source>
        <translation>编辑表达式</translation>
    </message>
    <message>
        <source>appStatement</source>
        <translation>变量声明</translation>
    </message>
    <message>
        <source>funcAdmin</source>
        <translation>例行程序</translation>
    </message>
    <message>
        <source>addOrder</source>
        <translation>添加指令</translation>
    </message>
    <message>
        <source>changeOrder</source>
        <translation>修改指令</translation>
    </message>
    <message>
        <source>compileFunc</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>debugDunc</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>Edit If Struct</source>
        <translation>编辑If结构</translation>
    </message>
    <message>
        <source>Select Var Type</source>
        <translation>选择变量类型</translation>
    </message>
    <message>
        <source>Add Order</source>
        <translation>添加指令</translation>
    </message>
    <message>
        <source>Add order above or below?</source>
        <translation>在上方还是下方添加指令？</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>上方</translation>
    </message>
    <message>
        <source>Below</source>
        <translation>下方</translation>
    </message>
    <message>
        <source>Are you sure to modify the instruction?</source>
        <translation>确定要修改该指令吗？</translation>
    </message>
    <message>
        <source>Select variable type</source>
        <translation>选择变量类型</translation>
    </message>
    <message>
        <source>The current order is not supported %1 var;</source>
        <translation>当前指令不支持%1类型的变量；</translation>
    </message>
    <message>
        <source>The changed order is incomplete; the row is kept.</source>
        <translation>修改后的指令不完整，该行保持不变。</translation>
    </message>
    <message>
        <source>Elseif</source>
        <translation>Elseif</translation>
    </message>
    <message>
        <source>Copy Var</source>
        <translation>复制变量</translation>
    </message>
    <message>
        <source>Create new variable fail</source>
        <translation>创建新变量失败</translation>
    </message>
    <message>
        <source>Do you want to remove the variable named:</source>
        <translation>是否删除变量：</translation>
    </message>
    <message>
        <source>Remove variable fail</source>
        <translation>删除变量失败</translation>
    </message>
    <message>
        <source>module</source>
        <translation>模块</translation>
    </message>
    <message>
        <source>Add Logic</source>
        <translation>添加逻辑</translation>
    </message>
    <message>
        <source>Delete Condition</source>
        <translation>删除条件</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Colse</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>数组</translation>
    </message>
    <message>
        <source>Condition1</source>
        <translation>条件1</translation>
    </message>
    <message>
        <source>If Condition1</source>
        <translation>判断条件1</translation>
    </message>
    <message>
        <source>secondDefault</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>The data was restored to the default value?</source>
        <translation>是否将数据恢复为默认值？</translation>
    </message>
    <message>
        <source>PendulumParameters</source>
        <translation>摆动参数</translation>
    </message>
    <message>
        <source>Arc swing parameter detection failed!</source>
        <translation>电弧摆动参数检测失败！</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>alarm code:</source>
        <translation>报警代码：</translation>
    </message>
    <message>
        <source>time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>possible cause:</source>
        <translation>可能原因：</translation>
    </message>
    <message>
        <source>solution:</source>
        <translation>解决方法：</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>program compilation</source>
        <translation>程序编译</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>%1: flash drive has a file with the same name, which will be overwritten!</source>
        <translation>%1：U盘中已有同名文件，将被覆盖！</translation>
    </message>
    <message>
        <source>The pendant's project %1 is the one open now: it will be replaced!</source>
        <translation>示教器上的工程 %1 正是当前打开的工程：它将被替换！</translation>
    </message>
    <message>
        <source>The pendant already has a project %1: it will be replaced!</source>
        <translation>示教器上已有工程 %1：它将被替换！</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Login to the controller</source>
        <translation>登录控制器</translation>
    </message>
    <message>
        <source>Logging in to the controller</source>
        <translation>正在登录控制器</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>旧密码</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Login to controller failed</source>
        <translation>登录控制器失败</translation>
    </message>
    <message>
        <source>The username or password is invalid.
Please correct and try again.</source>
        <translation>用户名或密码无效。
请更正后重试。</translation>
    </message>
    <message>
        <source>Too many wrong passwords for this user.
Please try again in %1 s.</source>
        <translation>该用户的密码错误次数过多。
请在%1秒后重试。</translation>
    </message>
    <message>
        <source>The password holds a character that is not allowed.</source>
        <translation>密码含有不允许的字符。</translation>
    </message>
    <message>
        <source>Logout Failed</source>
        <translation>注销失败</translation>
    </message>
    <message>
        <source>It is currently an operator privilege and does not need to be logged out again</source>
        <translation>当前已是操作员权限，无需再次注销</translation>
    </message>
    <message>
        <source>Modify Failed</source>
        <translation>修改失败</translation>
    </message>
    <message>
        <source>The password is wrong or invalid.</source>
        <translation>密码错误或无效。</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>负</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>正</translation>
    </message>
    <message>
        <source>Axis %1 %2 overspeed</source>
        <translation>轴%1%2超速</translation>
    </message>
    <message>
        <source>Axis %1 exceeds the %2 limit</source>
        <translation>轴%1超出%2限位</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>EventLog</source>
        <translation>事件日志</translation>
    </message>
    <message>
        <source>QuickSystem</source>
        <translation>快捷设置</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Start...</source>
        <translation>启动中……</translation>
    </message>
    <message>
        <source>Loading CodeFactory files...</source>
        <translation>正在加载CodeFactory文件……</translation>
    </message>
    <message>
        <source>Loading ProgramDataFactory files...</source>
        <translation>正在加载ProgramDataFactory文件……</translation>
    </message>
    <message>
        <source>Loading SettingFactory files...</source>
        <translation>正在加载SettingFactory文件……</translation>
    </message>
    <message>
        <source>Loading IOFactory files...</source>
        <translation>正在加载IOFactory文件……</translation>
    </message>
    <message>
        <source>Loading DemarcateFactory files...</source>
        <translation>正在加载DemarcateFactory文件……</translation>
    </message>
    <message>
        <source>Loading UserManagementFactory files...</source>
        <translation>正在加载UserManagementFactory文件……</translation>
    </message>
    <message>
        <source>Loading ProductionFactory files...</source>
        <translation>正在加载ProductionFactory文件……</translation>
    </message>
    <message>
        <source>Loading MonitorFactory files...</source>
        <translation>正在加载MonitorFactory文件……</translation>
    </message>
    <message>
        <source>JointJogPara</source>
        <translation>关节点动参数</translation>
    </message>
    <message>
        <source>SpaceJogLinePara</source>
        <translation>空间点动直线参数</translation>
    </message>
    <message>
        <source>SpaceJogPosePara</source>
        <translation>空间点动姿态参数</translation>
    </message>
    <message>
        <source>ExtaxisPara1</source>
        <translation>外部轴参数1</translation>
    </message>
    <message>
        <source>ExtaxisPara2</source>
        <translation>外部轴参数2</translation>
    </message>
    <message>
        <source>GroundRackPara</source>
        <translation>地轨参数</translation>
    </message>
    <message>
        <source>ExtaxisPara3</source>
        <translation>外部轴参数3</translation>
    </message>
    <message>
        <source>ExtaxisPara4</source>
        <translation>外部轴参数4</translation>
    </message>
    <message>
        <source>operating parameter</source>
        <translation>操作参数</translation>
    </message>
    <message>
        <source>AdjustSetting</source>
        <translation>调节设置</translation>
    </message>
    <message>
        <source>ProgramLock</source>
        <translation>程序锁定</translation>
    </message>
    <message>
        <source>ManualSetting</source>
        <translation>手动设置</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Speed And Torque</source>
        <translation>速度与转矩</translation>
    </message>
    <message>
        <source>Virtual Contorller / Controller1</source>
        <translation>虚拟控制器 / 控制器1</translation>
    </message>
    <message>
        <source>This page is not available in this version.</source>
        <translation>此版本尚未提供该页面。</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Open module file</source>
        <translation>打开模块文件</translation>
    </message>
    <message>
        <source>Pointer Pos</source>
        <translation>指针定位</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Amplify</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Reduce</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Location Record</source>
        <translation>位置记录</translation>
    </message>
    <message>
        <source>Expand Contract</source>
        <translation>展开收起</translation>
    </message>
    <message>
        <source>position recorder</source>
        <translation>位置记录器</translation>
    </message>
    <message>
        <source>There are multiple points, cannot be updated, need to select the actual point!</source>
        <translation>存在多个点位，无法更新，请选择实际的点！</translation>
    </message>
    <message>
        <source>Not select a valid pos variable</source>
        <translation>未选择有效的位置变量</translation>
    </message>
    <message>
        <source>Current thread&apos;s number of Main-Module != 1.</source>
        <translation>当前线程的主模块数量不为1。</translation>
    </message>
    <message>
        <source>Current module&apos;s number of Main-Func != 1.</source>
        <translation>当前模块的主函数数量不为1。</translation>
    </message>
    <message>
        <source>Open module file fail;The module does not exist,or no module is selected.</source>
        <translation>打开模块文件失败；模块不存在，或未选择模块。</translation>
    </message>
    <message>
        <source>Load module file fail.</source>
        <translation>加载模块文件失败。</translation>
    </message>
    <message>
        <source>The module is shown read-only and is not saved.</source>
        <translation>该模块以只读方式显示，不会被保存。</translation>
    </message>
    <message>
        <source>Save module file</source>
        <translation>保存模块文件</translation>
    </message>
    <message>
        <source>Save module file fail; the change is not on file.</source>
        <translation>保存模块文件失败；修改未写入文件。</translation>
    </message>
    <message>
        <source>Format File</source>
        <translation>格式化文件</translation>
    </message>
    <message>
        <source>Save formated file fail.</source>
        <translation>保存格式化后的文件失败。</translation>
    </message>
    <message>
        <source>Edit instruction</source>
        <translation>编辑指令</translation>
    </message>
    <message>
        <source>Not select order rows, can't confirm the base row.</source>
        <translation>未选择指令行，无法确定基准行。</translation>
    </message>
    <message>
        <source>Can't move cursor to instruction's row.</source>
        <translation>无法将光标移到指令所在行。</translation>
    </message>
    <message>
        <source>DelNote</source>
        <translation>取消注释</translation>
    </message>
    <message>
        <source>start</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>pointer reset</source>
        <translation>指针复位</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Thread/main module(read only)</source>
        <translation>线程/主模块（只读）</translation>
    </message>
    <message>
        <source>action sheet</source>
        <translation>操作栏</translation>
    </message>
    <message>
        <source>(read only)</source>
        <translation>（只读）</translation>
    </message>
    <message>
        <source>This project has no motion thread with one main module to show.</source>
        <translation>此工程没有可显示的运动线程主模块。</translation>
    </message>
    <message>
        <source>%1 is no travel per pulse: it must be above 0 and at most %2 mm.</source>
        <translation>%1 不是有效的每脉冲位移：必须大于 0 且不超过 %2 mm。</translation>
    </message>
    <message>
        <source>The I/O functions have been written.</source>
        <translation>I/O 功能已写入。</translation>
    </message>
    <message>
        <source>The project does not hold these signals: %1.</source>
        <translation>工程中没有这些信号：%1。</translation>
    </message>
    <message>
        <source>The controller did not take the functions of %1: the link to it failed (code %2).</source>
        <translation>控制器未接受 %1 的功能：与控制器的连接失败（代码 %2）。</translation>
    </message>
    <message>
        <source>The controller did not take the functions of %1: it holds no variable image of them. Download the project first.</source>
        <translation>控制器未接受 %1 的功能：控制器中没有它们的变量映像。请先下载工程。</translation>
    </message>
    <message>
        <source>The controller is not connected.</source>
        <translation>控制器未连接。</translation>
    </message>
    <message>
        <source>The point %1 does not hold a whole position.</source>
        <translation>点 %1 不是完整的位置。</translation>
    </message>
    <message>
        <source>The controller names no target address.</source>
        <translation>控制器未给出目标地址。</translation>
    </message>
    <message>
        <source>The robot is moving.</source>
        <translation>机器人正在运动。</translation>
    </message>
    <message>
        <source>The controller did not take the target (code %1).</source>
        <translation>控制器未接受目标（代码 %1）。</translation>
    </message>
    <message>
        <source>%1 has been sent to the controller for use.</source>
        <translation>%1 已发送到控制器启用。</translation>
    </message>
    <message>
        <source>%1 was not applied: the controller link refused the request (code %2).</source>
        <translation>%1 未启用：控制器连接拒绝了请求（代码 %2）。</translation>
    </message>
    <message>
        <source>Waiting for the controller&apos;s calibration result...</source>
        <translation>正在等待控制器的标定结果……</translation>
    </message>
    <message>
        <source>No calibration result was received from the controller: nothing can be used. Teach the points again, each in another orientation.</source>
        <translation>未收到控制器的标定结果：没有可启用的结果。请重新示教各点，每点换一个姿态。</translation>
    </message>
    <message>
        <source>This operation is for the real pendant; the virtual pendant does not perform it.</source>
        <translation>此操作仅适用于真实示教器；虚拟示教器不执行此操作。</translation>
    </message>
    <message>
        <source>Project (%1) has been exported to %2.</source>
        <translation>工程（%1）已导出到 %2。</translation>
    </message>
    <message>
        <source>Project (%1) has been imported and is now the current project.</source>
        <translation>工程（%1）已导入，现为当前工程。</translation>
    </message>
    <message>
        <source>Compile</source>
        <comment>row button that opens the edit dialog</comment>
        <translation>编辑</translation>
    </message>
    <message>
        <source>add :</source>
        <translation>添加：</translation>
    </message>
    <message>
        <source>Please enter the name of the new project:</source>
        <translation>请输入新工程的名称：</translation>
    </message>
    <message>
        <source>%1:modules table</source>
        <translation>%1：模块列表</translation>
    </message>
    <message>
        <source>OnlineValue:%1</source>
        <translation>在线值：%1</translation>
    </message>
    <message>
        <source>InitValue:%1</source>
        <translation>初始值：%1</translation>
    </message>
    <message>
        <source>The current user has no right to use this page.</source>
        <translation>当前用户无权使用此页面。</translation>
    </message>
    <message>
        <source>Not connected to the controller.</source>
        <translation>未连接控制器。</translation>
    </message>
    <message>
        <source>The controller is not running.</source>
        <translation>控制器未运行。</translation>
    </message>
    <message>
        <source>A program is running.</source>
        <translation>程序正在运行。</translation>
    </message>
    <message>
        <source>The robot is in automatic mode.</source>
        <translation>机器人处于自动模式。</translation>
    </message>
    <message>
        <source>The servo is on.</source>
        <translation>伺服已使能。</translation>
    </message>
    <message>
        <source>The page cannot be used in the robot&apos;s present state.</source>
        <translation>机器人当前的状态下不能使用此页面。</translation>
    </message>
    <message>
        <source>true</source>
        <comment>signal value</comment>
        <translation>真</translation>
    </message>
    <message>
        <source>false</source>
        <comment>signal value</comment>
        <translation>假</translation>
    </message>
    <message>
        <source>:</source>
        <comment>after a caption</comment>
        <translation>：</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a caption and its text</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1(%2)</source>
        <comment>a name with its unit</comment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Value not taken</source>
        <translation>数值未被采用</translation>
    </message>
    <message>
        <source>%1: %2 is not a number this cell takes: digits with at most one decimal point.</source>
        <translation>%1：%2 不是此单元格接受的数字：只能是数字，至多一个小数点。</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3 to %4.</source>
        <translation>%1：%2 超出 %3 到 %4 的范围。</translation>
    </message>
    <message>
        <source>%1: %2 cannot be kept exactly: the controller holds about 7 significant digits of it.</source>
        <translation>%1：%2 无法被精确保存：控制器只保存约 7 位有效数字。</translation>
    </message>
    <message>
        <source>%1: %2 is no filter coefficient: a whole number from 0 to 65535.</source>
        <translation>%1：%2 不是滤波系数：应为 0 到 65535 的整数。</translation>
    </message>
    <message>
        <source>There is no %1 variable to hold these values, so nothing was stored. Create one with &quot;%2&quot; first.</source>
        <translation>没有可保存这些值的 %1 变量，因此未保存任何内容。请先用“%2”新建一个。</translation>
    </message>
    <message>
        <source>The values of %1 were not stored: the project&apos;s file of %2 variables could not be written.</source>
        <translation>%1 的值未保存：无法写入工程的 %2 变量文件。</translation>
    </message>
    <message>
        <source>There is no %1 variable whose values could be restored; nothing was changed.</source>
        <translation>没有可恢复其值的 %1 变量；未做任何更改。</translation>
    </message>
    <message>
        <source>No value was changed; nothing was written.</source>
        <translation>没有更改任何值；未写入任何内容。</translation>
    </message>
    <message>
        <source>screen time</source>
        <translation>熄屏时间</translation>
    </message>
    <message>
        <source>screen luminance</source>
        <translation>屏幕亮度</translation>
    </message>
    <message>
        <source>The %1 stays at %2.</source>
        <translation>%1保持为%2。</translation>
    </message>
    <message>
        <source>The controller clock was set to %1.</source>
        <translation>控制器时钟已设为 %1。</translation>
    </message>
    <message>
        <source>The robot&apos;s position was recorded in %1.</source>
        <translation>机器人当前位置已记录到 %1。</translation>
    </message>
    <message>
        <source>The controller takes the new position at the next download.</source>
        <translation>控制器在下次下载时才会采用新位置。</translation>
    </message>
    <message>
        <source>%1 was not written into the controller: the project is not synchronised with it. Download the project first.</source>
        <translation>%1 未写入控制器：工程与控制器不同步。请先下载工程。</translation>
    </message>
    <message>
        <source>The variable is not created yet: it has no value in the controller to change.</source>
        <translation>该变量尚未创建：控制器中没有可修改的值。</translation>
    </message>
    <message>
        <source>No value of %1 was changed; nothing was written.</source>
        <translation>%1 的值没有任何更改；未写入任何内容。</translation>
    </message>
    <message>
        <source>The password of %1 was changed. %1 was logged out; the operator is logged in now.</source>
        <translation>%1 的密码已修改。%1 已注销；现在登录的是操作员。</translation>
    </message>
    <message>
        <source>The password of %1 was changed. %2 was logged out; the operator is logged in now.</source>
        <translation>%1 的密码已修改。%2 已注销；现在登录的是操作员。</translation>
    </message>
</context>
<context>
    <name>RbParaModel</name>
    <message>
        <source>Controller</source>
        <translation>控制器</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>SystemScreen</source>
        <translation>系统界面</translation>
    </message>
    <message>
        <source>communication error</source>
        <translation>通讯错误</translation>
    </message>
    <message>
        <source>The controller version is incompatible with the system screen version.</source>
        <translation>控制器版本与系统界面版本不兼容。</translation>
    </message>
    <message>
        <source>Update system screen program for controller compatibility.</source>
        <translation>请更新系统界面程序以兼容控制器。</translation>
    </message>
    <message>
        <source>start</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Code not synchronized, unable to run program; Do you want to download the project?</source>
        <translation>代码未同步，无法运行程序；是否下载工程？</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>affirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>reset procedure</source>
        <translation>复位程序</translation>
    </message>
    <message>
        <source>Are you sure to run the run pointer from the run thread into the Main routine?</source>
        <translation>确定将运行线程的运行指针移到Main例程吗？</translation>
    </message>
</context>
<context>
    <name>SpeedTorqueWidget</name>
    <message>
        <source>JointVelocity</source>
        <translation>关节速度</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>电机</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>转速</translation>
    </message>
    <message>
        <source>Torque</source>
        <translation>扭矩</translation>
    </message>
    <message>
        <source>Load Rate</source>
        <translation>负载率</translation>
    </message>
</context>
<context>
    <name>InchingWidget</name>
    <message>
        <source>Jogging is locked: not connected to the controller.</source>
        <translation>点动已锁定：未连接控制器。</translation>
    </message>
    <message>
        <source>Jogging is locked: the controller is not powered on.</source>
        <translation>点动已锁定：控制器未上电。</translation>
    </message>
    <message>
        <source>Jogging is locked: the robot is in automatic mode.</source>
        <translation>点动已锁定：机器人处于自动模式。</translation>
    </message>
    <message>
        <source>Jogging is locked: the servo is off.</source>
        <translation>点动已锁定：伺服已关闭。</translation>
    </message>
</context>
<context>
    <name>LinkOutcomes</name>
    <message>
        <source>Servo on/off</source>
        <translation>伺服开/关</translation>
    </message>
    <message>
        <source>Jog</source>
        <translation>点动</translation>
    </message>
    <message>
        <source>there is no connection to the controller</source>
        <translation>与控制器没有连接</translation>
    </message>
    <message>
        <source>the controller did not take it in time</source>
        <translation>控制器未及时接收</translation>
    </message>
    <message>
        <source>a newer command took its place before it was sent</source>
        <translation>发送前已被更新的命令取代</translation>
    </message>
    <message>
        <source>the controller refused it (code %1)</source>
        <translation>控制器拒绝了该命令（代码 %1）</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1未写入：%2</translation>
    </message>
    <message>
        <source>the link to the controller was lost</source>
        <translation>与控制器的连接已中断</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Servo</source>
        <translation>伺服</translation>
    </message>
    <message>
        <source>Not sent to the controller</source>
        <translation>未发送到控制器</translation>
    </message>
</context>
<context>
    <name>RightToolsBar</name>
    <message>
        <source>Connecting to the controller: the values are not current</source>
        <translation>正在连接控制器：显示的值不是当前值</translation>
    </message>
    <message>
        <source>Not connected to the controller: the values are not current</source>
        <translation>未连接控制器：显示的值不是当前值</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Stepping</source>
        <translation>单步运行</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>Slow link</source>
        <translation>通信慢</translation>
    </message>
</context>
<context>
    <name>ServoIntent</name>
    <message>
        <source>Servo on</source>
        <translation>伺服开</translation>
    </message>
    <message>
        <source>On...</source>
        <translation>电机开…</translation>
    </message>
    <message>
        <source>Off...</source>
        <translation>电机关…</translation>
    </message>
    <message>
        <source>Motor on...</source>
        <translation>电机开…</translation>
    </message>
    <message>
        <source>Motor off...</source>
        <translation>电机关…</translation>
    </message>
    <message>
        <source>Servo off</source>
        <translation>伺服关</translation>
    </message>
    <message>
        <source>The controller took Servo on but did not switch the servo on: it stays off.</source>
        <translation>控制器已接收伺服开，但未打开伺服：伺服仍为关。</translation>
    </message>
    <message>
        <source>The controller took Servo off but did not switch the servo off: it stays on.</source>
        <translation>控制器已接收伺服关，但未关闭伺服：伺服仍为开。</translation>
    </message>
</context>
</TS>
