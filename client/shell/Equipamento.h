#pragma once
// The workstation the client runs on (its name is its key on the server) and the two
// commands that report on it: one event of the workstation log and its hardware and system
// data. Values come from vx::Workstation; one that cannot be read is an empty text.

#include <QString>

#include <functional>

// The host name cut before its first '.', trimmed and upper-cased.
QString Retornar_Nome_Computador();
// The workstation's IPv4 address in dotted form.
QString Retornar_Endereco_IP();
// The name of processor Indice; "" when there is no such processor.
QString Retornar_Nome_Processador(int Indice);
// One property of one of the classes the client asks about (Win32_ComputerSystem Model,
// UserName, Domain; Win32_BIOS SerialNumber; Win32_OperatingSystem Caption, OSArchitecture,
// TotalVisibleMemorySize, ServicePackMajorVersion, ServicePackMinorVersion;
// Win32_DiskPartition Size), answered from this machine's own facts. Any other class or
// property, or another computer than this one, gives "".
QString Consultar_Propriedade_WMI(const QString &Computador, const QString &Classe, const QString &Propriedade);
// The first network adapter's address, "00-1A-2B-3C-4D-5E"; "" without one.
QString Retornar_Endereco_MAC();

// "gravar_log_equipamento"; with Enviar_Senha, the event carries Senha, or when it is empty
// the logged-in user's password. The reply is not read.
void Gravar_Log_Equipamento(const QString &Descricao_Evento, bool Enviar_Senha = false, const QString &Senha = QString());
// "atualizar_dados_equipamento". The reply is not read.
void Atualizar_Dados_Equipamento();

// Where the logged-in user's credential comes from for events sent with an empty Senha.
// Without one installed, such events carry frmMain's Senha_Entidade_Atual (the session
// credential of the login; the server logs only a digest of the password behind it).
void Definir_Origem_Senha_Entidade_Atual(std::function<QString()> Origem);
