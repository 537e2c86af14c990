#pragma once
// The general parameters of the current company: one record at most, created with "Incluir"
// while there is none. The SMTP password is typed masked and never listed.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx {
class DBComboBox;
class DBEdit;
class DBDateTimeEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmPG_Parametro : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Parametro(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Parametro{QStringLiteral("cdsPG_Parametro")};
    vx::ClientDataSet cdsCA_Entidade{QStringLiteral("cdsCA_Entidade")};
    vx::ClientDataSet cdsPG_Empresa{QStringLiteral("cdsPG_Empresa")};

    vx::DBLookupComboBox *dblkpID_RespSist_Suporte = nullptr;
    vx::DBLookupComboBox *dblkpID_RespSist_Desenv = nullptr;
    vx::DBLookupComboBox *dblkpID_RespSist_Diretoria = nullptr;
    vx::DBEdit *dbedtSMTP_Password = nullptr;
    vx::DBComboBox *dbcbEmissao_de_NFe_em_Contingencia = nullptr;
    vx::DBDateTimeEdit *dbdeData_e_Hora_Inicio_Contingencia = nullptr;
    vx::DBEdit *dbedtJustificativa_Contingencia = nullptr;

    void Navegar(bool Yesno) override;
    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;

private:
    void Habilitar_Controles(bool Ativar);
    void Atualizar_Botoes();
    void Contingencia_Alterada(vx::Field *Campo);
};
