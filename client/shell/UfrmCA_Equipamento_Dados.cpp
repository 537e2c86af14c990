/*
 * Reads the hardware and system data of the local computer and shows it in a set of boxes. The
 * constructor builds only the button and the boxes; a click on the button fills every box in one
 * pass, through the helper functions and WMI queries, and then has the host name checked. The
 * values live in the boxes alone, so each further click reads everything again and overwrites what
 * was shown.
 */
#include "client/shell/UfrmCA_Equipamento_Dados.h"

#include "client/shell/Equipamento.h"

#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

TfrmCA_Equipamento_Dados::TfrmCA_Equipamento_Dados(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCA_Equipamento_Dados"));
    setWindowTitle(QStringLiteral("Detalhes do Equipamento"));

    vx::FormBuilder form(this);
    btnBuscar_Dados = form.button(QStringLiteral("btnBuscar_Dados"), QStringLiteral("Buscar Dados do Equipamento"),
                                  [this] { btnBuscar_DadosClick(); });
    // Push buttons in a QDialog are auto-default: without this, Enter pressed in one of the boxes
    // would start the whole read.
    btnBuscar_Dados->setAutoDefault(false);
    auto grupo = form.group(QStringLiteral("gbDados_Equipamento"), QStringLiteral("Dados do Equipamento"));
    Dados.Criar(grupo);
    form.stretch();
}

void TfrmCA_Equipamento_Dados::btnBuscar_DadosClick()
{
    const QString local = QStringLiteral(".");
    const QString so = QStringLiteral("Win32_OperatingSystem");
    const QString sistema = QStringLiteral("Win32_ComputerSystem");
    Dados.edtHostName->setText(Retornar_Nome_Computador());
    Dados.edtProcessador->setText(Retornar_Nome_Processador(0));
    Dados.edtService_Tag->setText(Consultar_Propriedade_WMI(local, QStringLiteral("Win32_BIOS"), QStringLiteral("SerialNumber")));
    Dados.edtEndereco_IP->setText(Retornar_Endereco_IP());
    Dados.edtSistema_Operacional->setText(Consultar_Propriedade_WMI(local, so, QStringLiteral("Caption")));
    Dados.edtArquitetura_Sistema->setText(Consultar_Propriedade_WMI(local, so, QStringLiteral("OSArchitecture")));
    Dados.edtUsuario_Dominio->setText(Consultar_Propriedade_WMI(local, sistema, QStringLiteral("UserName")));
    Dados.edtDominio->setText(Consultar_Propriedade_WMI(local, sistema, QStringLiteral("Domain")));
    // WMI reports this size in kilobytes and the partition size below in bytes; the formatting
    // adds separators to both, and an empty answer stays empty.
    Dados.edtMemoria_Disponivel->setText(Formatar_Tamanho(Consultar_Propriedade_WMI(local, so, QStringLiteral("TotalVisibleMemorySize"))));
    Dados.edtTamanho_HD->setText(Formatar_Tamanho(Consultar_Propriedade_WMI(local, QStringLiteral("Win32_DiskPartition"), QStringLiteral("Size"))));
    Dados.edtMacAddress->setText(Retornar_Endereco_MAC());
    // Two separate properties joined by a point: major 1 and minor 0 show as "1.0".
    Dados.edtServicePack->setText(Consultar_Propriedade_WMI(local, so, QStringLiteral("ServicePackMajorVersion")) + QStringLiteral(".")
                                  + Consultar_Propriedade_WMI(local, so, QStringLiteral("ServicePackMinorVersion")));
    Dados.edtModelo->setText(Consultar_Propriedade_WMI(local, sistema, QStringLiteral("Model")).trimmed());
    // Has to come after the host name and service tag are set, since it compares the two boxes:
    // tag ABC123 expects the host name MABC123.
    Dados.Colorir_HostName();
}

void registerWindows_UfrmCA_Equipamento_Dados()
{
    vx::registerWindow<TfrmCA_Equipamento_Dados>(QStringLiteral("TfrmCA_Equipamento_Dados"));
}
