#pragma once
// The fixed-asset register of the current company: each asset by its plate, with its
// acquisition, product, subgroup (and so group), department, specific depreciation rate and
// CIAP credit; the values its movements make up, the receipt it came with and the invoice it
// left by. Movements are the server's: the window asks for the inclusion of a new asset and
// opens the movement window, and the write-off date is filled or cleared by its own button.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"

#include <vector>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace vx {
class DBLookupComboBox;
}

class TfrmAF_Ativo_Fixo : public TfrmPadraoCadastro {
public:
    explicit TfrmAF_Ativo_Fixo(QWidget *owner = nullptr);

    // The series and company of the latest invoice that moved the asset (0: none).
    int ID_Serie_Nota_Fiscal_para_Detalhe = 0;
    int ID_Empresa_Transferencia = 0;

    vx::ClientDataSet cdsAF_Ativo_Fixo{QStringLiteral("cdsAF_Ativo_Fixo")};
    vx::ClientDataSet cdsAF_Departamento{QStringLiteral("cdsAF_Departamento")};
    vx::ClientDataSet cdsAF_Grupo{QStringLiteral("cdsAF_Grupo")};
    vx::ClientDataSet cdsAF_SubGrupo{QStringLiteral("cdsAF_SubGrupo")};
    vx::ClientDataSet cdsAF_Unidade_Depreciacao{QStringLiteral("cdsAF_Unidade_Depreciacao")};

    QToolButton *btnMovimentacao_Ativo = nullptr;
    QToolButton *btnData_Baixa = nullptr;
    QPushButton *btnProcura_Produto = nullptr;
    QLineEdit *edtDescricao_Produto = nullptr;
    vx::DBLookupComboBox *cbGrupo = nullptr;
    QLineEdit *edtAdicoes = nullptr;
    QLineEdit *edtBaixas = nullptr;
    QLineEdit *edtDepreciacoes = nullptr;
    QLineEdit *edtSaldo = nullptr;
    QLineEdit *edtAR = nullptr;
    QLineEdit *edtNota_Fiscal_Aquisicao = nullptr;
    QLineEdit *edtData_Emissao_Aquisicao = nullptr;
    QLineEdit *edtFornecedor = nullptr;
    QPushButton *btnDetalhes_Nota_Aquisicao = nullptr;
    QLineEdit *edtNota_Fiscal_Venda = nullptr;
    QLineEdit *edtData_Emissao_Venda = nullptr;
    QLineEdit *edtCliente = nullptr;
    QPushButton *btnDetalhes_Nota_Venda = nullptr;

    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnExcluirClick() override;
    void btnFiltrarClick() override;
    void btnData_BaixaClick();
    void btnMovimentacao_AtivoClick();
    void btnProcura_ProdutoClick();
    void btnDetalhes_Nota_AquisicaoClick();
    void btnDetalhes_Nota_VendaClick();

    // The display of the current asset, after every scroll, cancel and confirm.
    void Mostrar_Ativo();

private:
    int Ativo_Atual() const;
    void Habilitar(const std::vector<QWidget *> &controles, bool Sim);
    void Desabilitar_Campos();
    void Separar_Grupo(); // the group combo chosen freely while inserting or altering
    void cbGrupoChange();
    void Mostrar_Nota_Aquisicao();
    void Mostrar_Nota_Venda();

    std::vector<QWidget *> camposInclusao_; // what insert enables
    std::vector<QWidget *> camposAlteracao_; // what alter enables
    QWidget *dbedtIdentificador_ = nullptr;
    QWidget *dbdeData_Aquisicao_ = nullptr;
    QWidget *dbcalcValor_Aquisicao_ = nullptr;
    bool mostrando_ = false;
};
