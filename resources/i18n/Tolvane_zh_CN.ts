<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Controller</name>
    <message>
        <source>OperationButton: %1 </source>
        <translation>操作按钮: %1 </translation>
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
        <translation>请检查与控制器的连接.</translation>
    </message>
    <message>
        <source>the controller is not powered on</source>
        <translation>控制器未上电</translation>
    </message>
    <message>
        <source>Operation The controller is powered on</source>
        <translation>操作: 控制器已上电</translation>
    </message>
    <message>
        <source>successfully connect the controller</source>
        <translation>成功连接控制器</translation>
    </message>
</context>
<context>
    <name>EventLogModel</name>
    <message>
        <source>Failed to obtain the event log from the database.Please check the database.</source>
        <translation>从数据库读取事件日志失败.请检查数据库.</translation>
    </message>
    <message>
        <source>affirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Failed to delete the event log from the database.Please check the database.</source>
        <translation>从数据库删除事件日志失败.请检查数据库.</translation>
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
        <translation>事件日志保存成功.
 日志路径: %1;</translation>
    </message>
    <message>
        <source>Failed to save the event log.
 Log path: %1;
 Failed to open the file, please check the file condition.</source>
        <translation>事件日志保存失败.
 日志路径: %1;
 文件打开失败, 请检查文件状态.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>KeyPanel</name>
    <message>
        <source>Start</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Row up</source>
        <translation>上一行</translation>
    </message>
    <message>
        <source>Row down</source>
        <translation>下一行</translation>
    </message>
    <message>
        <source>Axis 1</source>
        <translation>轴 1</translation>
    </message>
    <message>
        <source>Axis 2</source>
        <translation>轴 2</translation>
    </message>
    <message>
        <source>Axis 3</source>
        <translation>轴 3</translation>
    </message>
    <message>
        <source>Axis 4</source>
        <translation>轴 4</translation>
    </message>
    <message>
        <source>Axis 5</source>
        <translation>轴 5</translation>
    </message>
    <message>
        <source>Axis 6</source>
        <translation>轴 6</translation>
    </message>
    <message>
        <source>Coord</source>
        <translation>坐标系</translation>
    </message>
    <message>
        <source>Jog mode</source>
        <translation>点动模式</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Jog +</source>
        <translation>点动 +</translation>
    </message>
    <message>
        <source>Jog -</source>
        <translation>点动 -</translation>
    </message>
    <message>
        <source>Servo</source>
        <translation>伺服</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>速度 +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>速度 -</translation>
    </message>
    <message>
        <source>J1 -</source>
        <translation>J1 -</translation>
    </message>
    <message>
        <source>J1 +</source>
        <translation>J1 +</translation>
    </message>
    <message>
        <source>J2 -</source>
        <translation>J2 -</translation>
    </message>
    <message>
        <source>J2 +</source>
        <translation>J2 +</translation>
    </message>
    <message>
        <source>J3 -</source>
        <translation>J3 -</translation>
    </message>
    <message>
        <source>J3 +</source>
        <translation>J3 +</translation>
    </message>
    <message>
        <source>J4 -</source>
        <translation>J4 -</translation>
    </message>
    <message>
        <source>J4 +</source>
        <translation>J4 +</translation>
    </message>
    <message>
        <source>J5 -</source>
        <translation>J5 -</translation>
    </message>
    <message>
        <source>J5 +</source>
        <translation>J5 +</translation>
    </message>
    <message>
        <source>J6 -</source>
        <translation>J6 -</translation>
    </message>
    <message>
        <source>J6 +</source>
        <translation>J6 +</translation>
    </message>
    <message>
        <source>Pendant keys</source>
        <translation>示教器按键</translation>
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
        <translation>用户 %1 登录失败.</translation>
    </message>
    <message>
        <source>Please enter the correct password.</source>
        <translation>请输入正确的密码.</translation>
    </message>
    <message>
        <source>User %1 logged in successfully.</source>
        <translation>用户 %1 登录成功.</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>登录失败</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Start...</source>
        <translation>启动中...</translation>
    </message>
    <message>
        <source>home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>affirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>Murak::Keyboard</name>
    <message>
        <source>Shift</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Murak::NumberKeyboard</name>
    <message>
        <source>Del</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
    <name>ProgramDataModel</name>
    <message>
        <source>MatrixKey%1</source>
        <translation>矩阵键%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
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
        <source>Loading boot screen files...</source>
        <translation>正在加载启动画面文件...</translation>
    </message>
    <message>
        <source>Loading config files...</source>
        <translation>正在加载配置文件...</translation>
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
        <translation>机器人使能时, 并非所有单轴都已使能</translation>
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
        <translation>关节运动超出软限位范围, 软限位范围的判断设有阈值</translation>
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
        <translation>收集日志排查原因. 小位移大姿态变化时容易出现关节超速(1008). 解决方法是降低机器人速度D20或减小姿态变化量</translation>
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
        <translation>按照推荐值设置初始值.</translation>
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
        <translation>解析json数据失败. 上位机发送的json可能不正确</translation>
    </message>
    <message>
        <source>Contact the developer of the host computer to check whether the contents of the json start address sent by the host computer exist in the json communication table</source>
        <translation>联系上位机开发人员, 检查上位机发送的json起始地址的内容是否存在于json通讯表中</translation>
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
        <translation>机器人正在使能, 请断开使能后再操作</translation>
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
        <translation>执行whileCommand时, 未找到正确的比较表达式, 返回地址为空</translation>
    </message>
    <message>
        <source>Test program, data, program data is correct contact the manufacturer</source>
        <translation>检查程序、数据和程序数据, 确认无误后联系厂家</translation>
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
        <translation>检查急停线路或急停按钮是否被按下, 连接线缆或旋转急停按钮复位即可解决</translation>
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
        <translation>目标点超出关节软限位,%1</translation>
    </message>
    <message>
        <source>Collect logs to check whether the joint value obtained by the inverse solution exceeds the soft limit</source>
        <translation>收集日志, 检查逆解得到的关节值是否超出软限位</translation>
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
        <translation>工具号仅支持0,1... 19</translation>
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
        <translation>执行运动指令时机器人仍在运动, 即SM3001位为ON</translation>
    </message>
    <message>
        <source>When executing motion commands, the robot is not enabled, that is, SM3000 bits ON</source>
        <translation>执行运动指令时机器人未使能, 即SM3000位为ON</translation>
    </message>
    <message>
        <source>When the RB instruction is executed, the position set for smoothness is not reached, that is, SM3009 is OFF</source>
        <translation>执行RB指令时未到达平滑设定的位置, 即SM3009为OFF</translation>
    </message>
    <message>
        <source>During the execution of the deceleration instruction under the RB instruction, the new RB instruction cannot be continued until the SM3001 arrives</source>
        <translation>RB指令下执行减速指令期间, 在SM3001到达之前不能继续新的RB指令</translation>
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
        <translation>RCPATH指令数据点超出限制. 请联系开发人员</translation>
    </message>
    <message>
        <source>The trajectory type is incorrect. Procedure</source>
        <translation>轨迹类型不正确</translation>
    </message>
    <message>
        <source>The attitude setting is wrong, and the attitude change of adjacent processing points is too large</source>
        <translation>姿态设置错误, 相邻加工点的姿态变化过大</translation>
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
        <translation>向后回溯处理错误, 回溯到最大允许的小线段仍不能满足要求</translation>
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
        <translation>轨迹插补错误, 轨迹规划缓冲区中无数据</translation>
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
        <translation>路径直线过渡错误, 通常是角度限制设置不合理</translation>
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
        <translation>数据过渡模块数据计算错误, 非数值或无穷大</translation>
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
        <translation>给定时间过短, 无法完成时间同步</translation>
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
        <translation>轴反馈力矩超过最大限制.</translation>
    </message>
    <message>
        <source>Thread setting error</source>
        <translation>线程设置错误</translation>
    </message>
    <message>
        <source>No started thread exists, or the started thread is set to run after the system starts</source>
        <translation>不存在已启动的线程, 或已启动的线程被设置为系统启动后运行</translation>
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
        <translation>指令容量超出限制.</translation>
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
        <translation>1. 在急停X口仿真打开时复位急停按钮
2. 若第1步无效, 可再次按下并复位急停按钮
3. 若第1、2步均无效, 请重新上电.</translation>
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
        <translation>存储器错误(烧写Flash)</translation>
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
        <translation>将轴 %1 反向点动移出超限区域, 再手动清除报警标志位和报警代码</translation>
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
        <translation>将轴 %1 正向点动移出超限区域, 然后可手动清除报警标志位和报警代码</translation>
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
        <translation>轴 %1 超速, 减速停止</translation>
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
        <translation>检查轴 %1 伺服P0-05是否设置正确, 正确设置应为0. 检查机械转动是否受阻, 导致位置指令与位置反馈偏差过大. 排除后重新使能</translation>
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
        <translation>可手动清除的伺服报警信息可通过SM2013+20*N或伺服面板的F0-00清除. 不能清除的报警信息需按照伺服手册解除. 报警解除后, 可手动清除报警标志和报警代码</translation>
    </message>
    <message>
        <source>Communication error with the server</source>
        <translation>与伺服通讯错误</translation>
    </message>
    <message>
        <source>Axis %1 communicated with the servo incorrectly and switched the controller operating state to the online download state</source>
        <translation>轴 %1 与伺服通讯错误, 控制器运行状态已切换为在线下载状态</translation>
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
        <translation>检查轴 %1 回零相关输入点的设置, 包括近点端子设置和原点端子设置</translation>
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
        <translation>当前轴运动模式设置错误(SFD3000+60*N)</translation>
    </message>
    <message>
        <source>Axis %1 motion mode setting error (SFD3000+60*N) Setting error</source>
        <translation>轴 %1 运动模式设置错误(SFD3000+60*N)设置错误</translation>
    </message>
    <message>
        <source>Check whether SFD3000+60*( %1 -1) is 0,1,2, and perform the servo enable operation again after correction</source>
        <translation>检查SFD3000+60*( %1 -1)是否为0,1,2, 修正后重新执行伺服使能操作</translation>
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
        <translation>用户执行使能操作时, 电机已处于使能状态</translation>
    </message>
    <message>
        <source>When the user performs the enable operation, the shaft %1 motor is already in the enabled state</source>
        <translation>用户执行使能操作时, 轴 %1 电机已处于使能状态</translation>
    </message>
    <message>
        <source>Check the cause such as the servo enable mode of axis %1, and perform the enable operation again after correction</source>
        <translation>检查轴 %1 的伺服使能方式等原因, 修正后重新执行使能操作</translation>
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
        <translation>检查寄存器SFD3001+60*( %1 -1)的值, 修正后重启控制器 
SFD3001+60*( %1 -1) 电机类型代码 :
1: 增量式编码器电机 
2: 单圈绝对值编码器电机 
3: 绝对值编码器电机 
4: 步进电机 
5: 主编码器</translation>
    </message>
    <message>
        <source>Return to the origin failed, please return to the origin, the movement stopped while looking for a close point</source>
        <translation>回原点失败, 请重新回原点, 寻找近点时运动停止</translation>
    </message>
    <message>
        <source>Axis %1 failed to return to the origin, and the motion stopped while finding a close point</source>
        <translation>轴 %1 回原点失败, 寻找近点时运动停止</translation>
    </message>
    <message>
        <source>Return to the origin</source>
        <translation>重新回原点</translation>
    </message>
    <message>
        <source>succeed.</source>
        <translation>成功.</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>parameter error.</source>
        <translation>参数错误.</translation>
    </message>
    <message>
        <source>mkdir error.</source>
        <translation>创建目录错误.</translation>
    </message>
    <message>
        <source>Open file error.</source>
        <translation>打开文件错误.</translation>
    </message>
    <message>
        <source>file does not exist.</source>
        <translation>文件不存在.</translation>
    </message>
    <message>
        <source>Modbus uninitialized.</source>
        <translation>Modbus未初始化.</translation>
    </message>
    <message>
        <source>Modbus initialization failure.</source>
        <translation>Modbus初始化失败.</translation>
    </message>
    <message>
        <source>failed to read the extension register.</source>
        <translation>读取扩展寄存器失败.</translation>
    </message>
    <message>
        <source>failed to write to the extension register.</source>
        <translation>写入扩展寄存器失败.</translation>
    </message>
    <message>
        <source>param error.</source>
        <translation>参数错误.</translation>
    </message>
    <message>
        <source>WSAStartup fail (windows).</source>
        <translation>WSAStartup失败(windows).</translation>
    </message>
    <message>
        <source>disconnect.</source>
        <translation>连接断开.</translation>
    </message>
    <message>
        <source>connectcontroller fail.</source>
        <translation>连接控制器失败.</translation>
    </message>
    <message>
        <source>Is linked,you need to disconnect the link to set.</source>
        <translation>已连接,需要断开连接后才能设置.</translation>
    </message>
    <message>
        <source>Log:The log system is not initialized. Procedure.</source>
        <translation>日志:日志系统未初始化.</translation>
    </message>
    <message>
        <source>Log:The log type is not supported.</source>
        <translation>日志:不支持该日志类型.</translation>
    </message>
    <message>
        <source>Log:The log type parameter is incorrect.</source>
        <translation>日志:日志类型参数不正确.</translation>
    </message>
    <message>
        <source>Log:Failed to create path.</source>
        <translation>日志:创建路径失败.</translation>
    </message>
    <message>
        <source>Login:User %1 succeeded</source>
        <translation>登录:用户 %1 登录成功</translation>
    </message>
    <message>
        <source>Login:User %1 already exists</source>
        <translation>登录:用户 %1 已存在</translation>
    </message>
    <message>
        <source>Login:User %1 does not exist</source>
        <translation>登录:用户 %1 不存在</translation>
    </message>
    <message>
        <source>Code compilation: no terminator;</source>
        <translation>代码编译: 缺少结束符;</translation>
    </message>
    <message>
        <source>Code compilation: the point variable is invalid;</source>
        <translation>代码编译: 点位变量无效;</translation>
    </message>
    <message>
        <source>Code compilation: The speed variable is invalid;</source>
        <translation>代码编译: 速度变量无效;</translation>
    </message>
    <message>
        <source>Code compilation: transition variables are invalid;</source>
        <translation>代码编译: 过渡变量无效;</translation>
    </message>
    <message>
        <source>Code compilation: tool variables are invalid;</source>
        <translation>代码编译: 工具变量无效;</translation>
    </message>
    <message>
        <source>Code compilation: instruction invalid;</source>
        <translation>代码编译: 指令无效;</translation>
    </message>
    <message>
        <source>Code compilation: variables are invalid;</source>
        <translation>代码编译: 变量无效;</translation>
    </message>
    <message>
        <source>Code compilation: symbols are invalid;</source>
        <translation>代码编译: 符号无效;</translation>
    </message>
    <message>
        <source>Code compilation: function invalid;</source>
        <translation>代码编译: 函数无效;</translation>
    </message>
    <message>
        <source>Code compilation: The program is invalid;</source>
        <translation>代码编译: 程序无效;</translation>
    </message>
    <message>
        <source>Code compilation: instructions are missing conditions;</source>
        <translation>代码编译: 指令缺少条件;</translation>
    </message>
    <message>
        <source>Code compilation: syntax errors;</source>
        <translation>代码编译: 语法错误;</translation>
    </message>
    <message>
        <source>Code compilation: variable dimension error;</source>
        <translation>代码编译: 变量维度错误;</translation>
    </message>
    <message>
        <source>Code compilation: The variable in the array is not of type Int;</source>
        <translation>代码编译: 数组中的变量不是Int类型;</translation>
    </message>
    <message>
        <source>Code compilation: the total dimension of the array exceeds the limit;</source>
        <translation>代码编译: 数组总维度超出限制;</translation>
    </message>
    <message>
        <source>Code compilation: nested array variables inside an array;</source>
        <translation>代码编译: 数组内嵌套了数组变量;</translation>
    </message>
    <message>
        <source>Code compilation: illegal symbols exist in the array;</source>
        <translation>代码编译: 数组中存在非法符号;</translation>
    </message>
    <message>
        <source>Code compilation: the number of nested instructions exceeds the limit;</source>
        <translation>代码编译: 指令嵌套层数超出限制;</translation>
    </message>
    <message>
        <source>Code compilation: function nesting times exceed the limit;</source>
        <translation>代码编译: 函数嵌套次数超出限制;</translation>
    </message>
    <message>
        <source>Code compilation: unsupported data types;</source>
        <translation>代码编译: 不支持的数据类型;</translation>
    </message>
    <message>
        <source>Code compilation: lack of relational operators;</source>
        <translation>代码编译: 缺少关系运算符;</translation>
    </message>
    <message>
        <source>Code compilation: unsupported symbols;</source>
        <translation>代码编译: 不支持的符号;</translation>
    </message>
    <message>
        <source>Code compilation: there are multiple relational operators;</source>
        <translation>代码编译: 存在多个关系运算符;</translation>
    </message>
    <message>
        <source>Code compilation: redefining tags;</source>
        <translation>代码编译: 标签重复定义;</translation>
    </message>
    <message>
        <source>Code compilation: not in the function;</source>
        <translation>代码编译: 不在函数内;</translation>
    </message>
    <message>
        <source>Code compilation: invalid constants;</source>
        <translation>代码编译: 常量无效;</translation>
    </message>
    <message>
        <source>Code compilation: name %1 can not start with &apos;main&apos;;</source>
        <translation>代码编译: 名称 %1 不能以&apos;main&apos;开头;</translation>
    </message>
    <message>
        <source>Code compilation: name %1 format invalid;</source>
        <translation>代码编译: 名称 %1 格式无效;</translation>
    </message>
    <message>
        <source>Code compilation: name %1 already exists;</source>
        <translation>代码编译: 名称 %1 已存在;</translation>
    </message>
    <message>
        <source>Code compilation: name %1 does not exist;</source>
        <translation>代码编译: 名称 %1 不存在;</translation>
    </message>
    <message>
        <source>Code compilation: Non-MotionThread has motion order;</source>
        <translation>代码编译: 非运动线程中含有运动指令;</translation>
    </message>
    <message>
        <source>read pos fail;</source>
        <translation>读取点位失败;</translation>
    </message>
    <message>
        <source>read variable info fail;</source>
        <translation>读取变量信息失败;</translation>
    </message>
    <message>
        <source>not find variable&apos;s Dim in file;</source>
        <translation>文件中未找到变量的维度;</translation>
    </message>
    <message>
        <source>data&apos;s Dim is not equal with file&apos;s Dim;</source>
        <translation>数据维度与文件维度不一致;</translation>
    </message>
    <message>
        <source>data&apos;s Dim &gt; file&apos;s Dim;</source>
        <translation>数据维度 &gt; 文件维度;</translation>
    </message>
    <message>
        <source>data&apos;s Dim3 is invalid;</source>
        <translation>数据的第3维无效;</translation>
    </message>
    <message>
        <source>data&apos;s Dim2 is invalid;</source>
        <translation>数据的第2维无效;</translation>
    </message>
    <message>
        <source>data&apos;s Dim1 is invalid;</source>
        <translation>数据的第1维无效;</translation>
    </message>
    <message>
        <source>variable&apos;s array-index is invalid;</source>
        <translation>变量的数组下标无效;</translation>
    </message>
    <message>
        <source>write variable data to file fail;</source>
        <translation>变量数据写入文件失败;</translation>
    </message>
    <message>
        <source>Code compilation: invalid station number;</source>
        <translation>代码编译: 站号无效;</translation>
    </message>
    <message>
        <source>Code compilation: The start address is invalid;</source>
        <translation>代码编译: 起始地址无效;</translation>
    </message>
    <message>
        <source>Code compilation: invalid data type;</source>
        <translation>代码编译: 数据类型无效;</translation>
    </message>
    <message>
        <source>Code compilation: The number is invalid;</source>
        <translation>代码编译: 数量无效;</translation>
    </message>
    <message>
        <source>Code compilation: tray number is invalid;</source>
        <translation>代码编译: 托盘号无效;</translation>
    </message>
    <message>
        <source>Code compilation: invalid number of partitions;</source>
        <translation>代码编译: 分区数无效;</translation>
    </message>
    <message>
        <source>Code compilation: Tray number exceeds 1 ~ 20</source>
        <translation>代码编译: 托盘号超出1 ~ 20</translation>
    </message>
    <message>
        <source>Code compilation: The tray exceeds 100,000 points</source>
        <translation>代码编译: 托盘超过100,000个点</translation>
    </message>
    <message>
        <source>Code compilation: The IP address format is incorrect</source>
        <translation>代码编译: IP地址格式不正确</translation>
    </message>
    <message>
        <source>Code compilation: Some part of the IP address is invalid</source>
        <translation>代码编译: IP地址的某一段无效</translation>
    </message>
    <message>
        <source>IO unavailable, already configured for system Io!</source>
        <translation>IO不可用, 已被配置为系统IO!</translation>
    </message>
    <message>
        <source>Code compilation: Subarguments to program data variables do not exist</source>
        <translation>代码编译: 程序数据变量的子参数不存在</translation>
    </message>
    <message>
        <source>Code compilation: Subparameter detection of program data variable failed</source>
        <translation>代码编译: 程序数据变量的子参数检测失败</translation>
    </message>
    <message>
        <source>Code compilation: Data types other than Int and Float do not support expression operations</source>
        <translation>代码编译: 除Int和Float外的数据类型不支持表达式运算</translation>
    </message>
    <message>
        <source>Code compilation: Data type mismatch of sub parameters</source>
        <translation>代码编译: 子参数数据类型不匹配</translation>
    </message>
    <message>
        <source>Code compilation: System variables cannot be lvalues</source>
        <translation>代码编译: 系统变量不能作为左值</translation>
    </message>
    <message>
        <source>Code compilation: Register address exceeds limit</source>
        <translation>代码编译: 寄存器地址超出限制</translation>
    </message>
    <message>
        <source>Set the register address in the instruction parameters to a value that allows operations</source>
        <translation>将指令参数中的寄存器地址设置为允许操作的值</translation>
    </message>
    <message>
        <source>Code compilation: Array does not use index index</source>
        <translation>代码编译: 数组未使用下标</translation>
    </message>
    <message>
        <source>Code compilation: Illegal use of function error handling instructions</source>
        <translation>代码编译: 非法使用函数错误处理指令</translation>
    </message>
    <message>
        <source>Belt number parameter error;Range 0-3</source>
        <translation>传送带编号参数错误;范围0-3</translation>
    </message>
    <message>
        <source>Workpiece number parameter error;Range 0-9</source>
        <translation>工件编号参数错误;范围0-9</translation>
    </message>
    <message>
        <source>Incorrect use of tags in instructions</source>
        <translation>指令中标签使用错误</translation>
    </message>
    <message>
        <source>Code compilation: Invalid socket ID for communication command connection and disconnection; Scope 11-20</source>
        <translation>代码编译: 通讯指令连接与断开的socket ID无效; 范围11-20</translation>
    </message>
    <message>
        <source>Code compilation: The local port number in the communication command is invalid; Range 2500-3000</source>
        <translation>代码编译: 通讯指令中的本地端口号无效; 范围2500-3000</translation>
    </message>
    <message>
        <source>Code compilation: Invalid server IP in communication command;</source>
        <translation>代码编译: 通讯指令中的服务器IP无效;</translation>
    </message>
    <message>
        <source>Code compilation: The server port number in the communication command is invalid;</source>
        <translation>代码编译: 通讯指令中的服务器端口号无效;</translation>
    </message>
    <message>
        <source>Code compilation: Invalid timeout in communication instruction; Range 0-120000 (0-2min)</source>
        <translation>代码编译: 通讯指令中的超时时间无效; 范围0-120000 (0-2min)</translation>
    </message>
    <message>
        <source>Code compilation: Invalid state variables in communication instructions; Only user variables can be used</source>
        <translation>代码编译: 通讯指令中的状态变量无效; 只能使用用户变量</translation>
    </message>
    <message>
        <source>Code compilation: Invalid socket ID in communication command; Scope 1-20</source>
        <translation>代码编译: 通讯指令中的socket ID无效; 范围1-20</translation>
    </message>
    <message>
        <source>Code compilation: Invalid communication command receiving data socket ID; Scope 11-20</source>
        <translation>代码编译: 通讯指令接收数据的socket ID无效; 范围11-20</translation>
    </message>
    <message>
        <source>Code compilation: Invalid number of bits read from communication instruction; Scope 1-64</source>
        <translation>代码编译: 通讯指令读取的位数无效; 范围1-64</translation>
    </message>
    <message>
        <source>Unknown message.</source>
        <translation>未知消息.</translation>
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
        <translation>控制器版本与系统界面版本不兼容.</translation>
    </message>
    <message>
        <source>Update system screen program for controller compatibility.</source>
        <translation>请更新系统界面程序以兼容控制器.</translation>
    </message>
</context>
<context>
    <name>TipWindow</name>
    <message>
        <source>affirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Controller stopped</source>
        <translation>控制器停止</translation>
    </message>
    <message>
        <source>Controller running</source>
        <translation>控制器运行中</translation>
    </message>
    <message>
        <source>Controller not connected</source>
        <translation>控制器未连接</translation>
    </message>
</context>
</TS>
