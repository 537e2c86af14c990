#pragma once
// "Baixa Manual de Títulos": the user's open write-off movements (type 4) of the company. The
// header is written through the provider; its lines only by the sub-windows of the kind
// buttons, through the movement commands. The launches (titles receivable and debit notices
// written off, credit notices included, sundry receipts) and the receipts (cheques, cash, credit
// notices written off, credit in an account, third parties' titles, funding requests,
// reactivation) are totalled by kind; "Finalizar" appears when both sides agree at cents, and a
// finalised movement may be cancelled by the server's reversal.

#include "client/finance/Movimento_Financeiro.h"
#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vx {
class DBDateEdit;
class DBEdit;
class DBLookupComboBox;
} // namespace vx

class Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos : public TfrmPadraoCadastro {
public:
    explicit Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos(QWidget *owner = nullptr);

    vx::ClientDataSet cdsFI_Movimento{QStringLiteral("cdsFI_Movimento")};
    vx::ClientDataSet cdsFI_Status_Movimento{QStringLiteral("cdsFI_Status_Movimento")};

    // ---- Components ----
    vx::DBEdit *DBText1 = nullptr;
    QLineEdit *lblResp_Inclusao = nullptr;
    vx::DBEdit *DBText2 = nullptr;
    vx::DBLookupComboBox *dblkpID_Status_Movimento = nullptr;
    vx::DBDateEdit *edtData_do_Movimento = nullptr;
    vx::DBEdit *edtObservacao = nullptr;
    QLabel *lblMovto_Cancelamento = nullptr;
    vx::DBEdit *edtMovto_Cancelamento = nullptr;
    QPushButton *btnBaixa_Titulos_a_Receber = nullptr, *btnIncluir_Aviso_Credito = nullptr, *btnReceitas = nullptr,
                *btnBaixar_Aviso_Debito = nullptr;
    QPushButton *btnCheque = nullptr, *btnDinheiro = nullptr, *btnBaixa_Aviso_Credito = nullptr, *btnCredito_Conta = nullptr,
                *btnTitulos_Terceiros = nullptr, *btnSolicitacao_Verba = nullptr, *btnReativacao_de_Titulos_a_Receber = nullptr;
    QLabel *lblTotal_Titulos_Contas_a_Receber = nullptr, *lblTotal_Inclusao_Aviso_Credito = nullptr, *lblTotal_Receitas = nullptr,
           *lblTotal_Baixas_Aviso_Debito = nullptr;
    QLabel *lblTotal_Cheque = nullptr, *lblTotal_Dinheiro = nullptr, *lblTotal_Baixa_Aviso_Credito = nullptr, *lblTotal_Credito_em_Conta = nullptr,
           *lblTotal_Titulos_Terceiros = nullptr, *lblTotal_Solicitacao_Verba = nullptr, *lblTotal_Reativacao_de_Titulos_a_Receber = nullptr;
    QLabel *lbTotal_Lancado = nullptr, *lbTotal_Recebido = nullptr, *lbTotal_Diferenca = nullptr;
    QPushButton *btnFinalizar = nullptr;
    QPushButton *btnCancelar_Movimento = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void Navegar(bool Yesno) override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnFiltrarClick() override;
    void btnFinalizarClick();
    void btnCancelar_MovimentoClick();
    // A launch button (kinds 4, 13, 25, 16) or a receipt button (the other seven).
    void Botao_de_Lancamento(int ID_Tipo_Movimento_Item);
    void Botao_de_Recebimento(int ID_Tipo_Movimento_Item);
    void cdsFI_MovimentoAfterScroll();
    void cdsFI_MovimentoAfterInsert();

    // The list again with the select in force, on the last row after an insert, otherwise on
    // the same movement; then the row's state.
    void Atualizar_Movimentos(bool Posicionar_no_Ultimo);
    void Atualizar_Totais();
    bool Existem_Recebimentos_Lancados() const;

    // The refusal of a receipt button by the totals (empty: the button opens its window). The
    // one-third-party check is asked only where a rule needs it.
    static QString Recusa_do_Recebimento(int ID_Tipo_Movimento_Item, const Totais_Movimento &Totais, bool Existem_Titulos,
                                         const std::function<bool()> &Apenas_Um_Terceiro);

    Totais_Movimento Totais;
    QString Motivo_Cancelamento;

private:
    int Movimento_Atual() const;
    int Inteiro(const char *Campo) const;
    // The reactivation's own checks after the totals' (the cheques written off in this movement).
    bool Reativacao_Permitida();
    // Opens a sub-window of the movement; the funding requests' window gets only the movement.
    void Abrir_Janela_do_Movimento(const QString &Janela, int ID_Tipo_Movimento_Item, bool Apenas_Visualizar);
    void Mostrar_Relatorio_do_Movimento(int ID_Movimento);
    QPushButton *Botao_do_Tipo(int ID_Tipo_Movimento_Item) const;
    QLabel *Total_do_Tipo(int ID_Tipo_Movimento_Item) const;
};
