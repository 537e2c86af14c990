#pragma once
// Register of workstations. The key, description, availability and department are edited
// here; the hardware and system data come from each workstation's own report and are shown
// read-only.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QLineEdit;
namespace vx {
class DBComboBox;
class DBEdit;
class DBLookupComboBox;
class FormBuilder;
} // namespace vx

// The read-only boxes of a workstation's reported data, shared with the window that reads
// the data of the computer the client runs on.
struct TDados_Equipamento_Caixas {
    QLineEdit *edtHostName = nullptr;
    QLineEdit *edtService_Tag = nullptr;
    QLineEdit *edtProcessador = nullptr;
    QLineEdit *edtMemoria_Disponivel = nullptr;
    QLineEdit *edtTamanho_HD = nullptr;
    QLineEdit *edtSistema_Operacional = nullptr;
    QLineEdit *edtArquitetura_Sistema = nullptr;
    QLineEdit *edtServicePack = nullptr;
    QLineEdit *edtUsuario_Dominio = nullptr;
    QLineEdit *edtDominio = nullptr;
    QLineEdit *edtEndereco_IP = nullptr;
    QLineEdit *edtMacAddress = nullptr;
    QLineEdit *edtModelo = nullptr;

    void Criar(vx::FormBuilder &grupo);
    // Workstations are named "M" followed by their service tag: any other host name shows
    // its box red.
    void Colorir_HostName();
};

// A size in bytes or kilobytes as a whole number with thousands separators; an empty text
// stays empty, a text that is no number is shown as it is.
QString Formatar_Tamanho(const QString &valor);
// Whether the host name breaks the naming rule ("M" + service tag, blanks and case aside).
bool HostName_Fora_do_Padrao(const QString &hostName, const QString &serviceTag);

class TfrmCA_Equipamento : public TfrmPadraoCadastro {
public:
    explicit TfrmCA_Equipamento(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCA_Equipamento{QStringLiteral("cdsCA_Equipamento")};
    // The current company's departments (fixed-assets register).
    vx::ClientDataSet cdsAF_Departamento{QStringLiteral("cdsAF_Departamento")};

    vx::DBEdit *dbedtID_Equipamento = nullptr;
    vx::DBEdit *dbedtDescricao_Equipamento = nullptr;
    vx::DBComboBox *dbcbDisponivel = nullptr;
    vx::DBLookupComboBox *dblkpID_Departamento = nullptr;
    TDados_Equipamento_Caixas Dados;

    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnExcluirClick() override;

private:
    void Habilitar_Controles(bool Ativar);
    void Mostrar_Dados_Equipamento();
};
