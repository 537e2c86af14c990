#pragma once
// Register of the current company's payment conditions: each a named list of instalments
// (days after the issue date, percentage of the total) with the flags that say where it is
// offered. The instalments are shown read-only below the condition; a double click on them
// opens the instalments window.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

namespace vx {
class DBComboBox;
class DBEdit;
class DBGrid;
} // namespace vx

class TfrmPG_Condicao_Pagamento : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Condicao_Pagamento(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Condicao_Pagamento{QStringLiteral("cdsPG_Condicao_Pagamento")};
    vx::ClientDataSet cdsPG_Condicao_Pagamento_Item{QStringLiteral("cdsPG_Condicao_Pagamento_Item")};
    vx::DataSource dsPG_Condicao_Pagamento_Item{&cdsPG_Condicao_Pagamento_Item};

    vx::DBEdit *dbedtDescricao_Resu_Cond_Pagto = nullptr;
    vx::DBComboBox *dbcbCond_Pagto_Disponivel = nullptr;
    vx::DBComboBox *dbcbDisponivel_para_Op_de_Compra = nullptr;
    vx::DBComboBox *dbcbDisponivel_para_Op_de_Venda = nullptr;
    vx::DBComboBox *dbcbInformar_Depto_Financeiro = nullptr;
    vx::DBGrid *grdItens = nullptr;

    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnFiltrarClick() override;
    void grdItensDblClick();

private:
    void Novo_Registro();
    // After insert or edit: which of the four flag boxes the user may change.
    void Habilitar_Campos(bool Alterando);
    void Desabilitar_Campos();
    void dbcbDisponivel_para_Op_de_VendaChange();
    void Carregar_Itens();
    // Opens the conditions again with the current select, on the last one or on this one.
    void Reabrir_Condicoes(bool Ir_Para_Ultimo, const vx::Value &ID_Condicao_Pagamento);
    vx::Value Condicao_Atual() const;
};
