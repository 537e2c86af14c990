#pragma once
// "Inovar Auto - Auto Declaração de Venda": one declaration per company and accounting month,
// with its operations listed below; a double click on the list opens the operations window of
// the month (TfrmCT_Inovar_Auto_Declaracao_de_Venda_Item) and lists them again when it closes.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

class QLineEdit;
namespace vx {
class DBGrid;
class DBLookupComboBox;
} // namespace vx

class TfrmCT_Inovar_Auto_Declaracao_de_Venda : public TfrmPadraoCadastro {
public:
    explicit TfrmCT_Inovar_Auto_Declaracao_de_Venda(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCT_Inovar_Auto{QStringLiteral("cdsCT_Inovar_Auto")};
    vx::ClientDataSet cdsCT_Ano{QStringLiteral("cdsCT_Ano")};
    vx::ClientDataSet cdsCT_Ano_Mes{QStringLiteral("cdsCT_Ano_Mes")};
    vx::ClientDataSet cdsCT_Inovar_Auto_Operacao{QStringLiteral("cdsCT_Inovar_Auto_Operacao")};
    vx::DataSource dsCT_Inovar_Auto_Operacao;

    QLineEdit *edtCNPJ_Empresa = nullptr;
    QLineEdit *edtRazao_Social_Empresa = nullptr;
    vx::DBLookupComboBox *RxDBLkpCAno = nullptr;
    vx::DBLookupComboBox *dblkpMes = nullptr;
    QLineEdit *edtResp_Inclusao = nullptr;
    vx::DBGrid *dbgOperacoes = nullptr;

    void FormShow() override;
    void btnIncluirClick() override;
    void btnconfirmarClick() override;
    void dbgOperacoesDblClick();

private:
    void Mostrar_Responsavel_Inclusao();
    void Carregar_Operacoes();
    void Carregar_Meses(int Ano);
    int Inteiro(const char *Campo) const;
};
