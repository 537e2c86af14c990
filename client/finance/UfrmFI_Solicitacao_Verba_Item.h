#pragma once
// "Cadastro de Itens de Solicitação de Verba": the items of one funding request, opened by the
// request window. Its author writes them while the request is open (status 1); a holder of
// behaviour 117 changes the cost centre of active items of a paid request (5); with behaviour 89
// an item of an approved request (3) is cancelled with a reason. A bank on the item makes the
// deposit's branch, branch name, account and holder required. The header's totals follow every
// stored or deleted item. The caller sets ID_Solicitacao_Verba, ID_Solicitacao_Verba_Item (the
// item to show, 0 for none), ID_Empresa_SV_Item_Solicitada (0: the current company) and
// ID_Resp_Inclusao (the request's author).

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

#include <QList>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace vx {
class DBEdit;
} // namespace vx

class TfrmFI_Solicitacao_Verba_Item : public TfrmPadraoCadastro {
public:
    explicit TfrmFI_Solicitacao_Verba_Item(QWidget *owner = nullptr);

    int ID_Solicitacao_Verba = 0;          // in
    int ID_Solicitacao_Verba_Item = 0;     // in
    int ID_Empresa_SV_Item_Solicitada = 0; // in
    int ID_Resp_Inclusao = 0;              // in

    vx::ClientDataSet cdsFI_Solicitacao_Verba_Item{QStringLiteral("cdsFI_Solicitacao_Verba_Item")};

    vx::DBEdit *dbedtDescr_SV_Item = nullptr;
    QLineEdit *edtDescricao_da_Conta = nullptr, *edtGrupo = nullptr, *edtRazao = nullptr, *edtDescricao_CC = nullptr, *edtStatus = nullptr;
    QToolButton *btnProcura_Conta = nullptr, *btnProcura_Bancos = nullptr, *btnProcura_Centro_Custo = nullptr;
    QToolButton *btnCancelamento_Detalhes = nullptr;
    QPushButton *btnCancelar_Item_SV = nullptr;
    QWidget *gbDeposito = nullptr;

    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnProcura_ContaClick();
    void btnProcura_BancosClick();
    void btnProcura_Centro_CustoClick();
    void btnCancelamento_DetalhesClick();
    void btnCancelar_Item_SVClick();
    void cdsFI_Solicitacao_Verba_ItemAfterScroll();
    void Carregar_Itens_da_Solicitacao();

private:
    int Empresa() const;
    qint64 Inteiro(const char *Nome) const;
    int Retornar_Status_Solicitacao_Verba() const;
    // A bank on the item makes the deposit's fields required; none, none of them.
    void Atualizar_Obrigatorios_Deposito();
    // Only the cost-centre picker (behaviour 117), or every input, or none.
    void Habilitar_Entradas(bool Todas, bool Centro_de_Custo);
    void Atualizar_Totais();

    bool Comportamento_Alterar_Conta_de_Despesa_ou_Centro_de_Custo = false;
    QList<QWidget *> Entradas_; // description, value, deposit group, account and bank pickers
};
