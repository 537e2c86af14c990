#pragma once
// What the movement windows of the manual write-off and of the treasury share: the user's open
// movements of one type in the company, the header written through the provider (date and
// remark typed only while including or altering), its confirmation against the accounting
// month, the search, finalising and cancelling through the server's commands with the
// movement report previewed, and the row's state. A descendant builds its kind buttons and
// their totals between Criar_Cabecalho and Abrir_Movimentos and decides which may be used.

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
class FieldForm;
class FormBuilder;
} // namespace vx

class Tfrm_Movto_Financeiro_Padrao : public TfrmPadraoCadastro {
public:
    // The texts that differ between the windows.
    struct Textos {
        QString Mes_Indisponivel_Gravacao;
        QString Mes_Indisponivel_Cancelamento;
        QString Motivo_Cancelamento; // the input box's prompt
    };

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
    void cdsFI_MovimentoAfterScroll();
    void cdsFI_MovimentoAfterInsert();
    // A launch (entry) button: its kind's window, only viewed once something is received (paid).
    void Botao_de_Lancamento(int ID_Tipo_Movimento_Item);

    // The list again with the select in force, on the last row after an insert, otherwise on
    // the same movement; then the row's state.
    void Atualizar_Movimentos(bool Posicionar_no_Ultimo);
    // The kinds' totals read again and shown, "Finalizar" with them.
    void Atualizar_Totais();

    Totais_Movimento Totais;
    QString Motivo_Cancelamento;

protected:
    // Tipos and Lancamentos lay out the totals (Totais_Movimento).
    Tfrm_Movto_Financeiro_Padrao(QWidget *owner, int ID_Tipo_Movimento, std::span<const int> Tipos, std::size_t Lancamentos,
                                 Textos Textos_da_Janela);

    // The header rows on the form page; the form for the descendant's rows after them.
    vx::FieldForm Criar_Cabecalho();
    // One kind's button and the label of its total ("0,00") on a row of the group.
    static void Linha_do_Tipo(vx::FormBuilder &Grupo, const QString &Botao, const QString &Legenda, const QString &Total, QPushButton *&b,
                              QLabel *&l, std::function<void()> Acao);
    // "Finalizar" and "Cancelar" at the end of the row.
    void Criar_Botoes_do_Movimento(vx::FormBuilder &Linha, const QString &Finalizar, const QString &Cancelar);
    // Binds the dataset's events and opens the user's open movements of the type.
    void Abrir_Movimentos();

    // Each kind's button and total label, in the order of the totals' kinds (nullptr for a
    // kind without one).
    virtual QPushButton *Botao_do_Tipo(int ID_Tipo_Movimento_Item) const = 0;
    virtual QLabel *Total_do_Tipo(int ID_Tipo_Movimento_Item) const = 0;
    virtual QLabel *Total_Lancado() const = 0;
    virtual QLabel *Total_Recebido() const = 0;
    virtual QLabel *Total_Diferenca() const = 0;
    // The registered name of the search dialog.
    virtual QString Janela_de_Procura() const = 0;
    // The sub-window of each kind on the movement.
    virtual void Abrir_Janela_do_Tipo(int ID_Tipo_Movimento_Item, bool Apenas_Visualizar) = 0;
    // The control of one kind among a descendant's, listed in the order of the totals' kinds.
    template <class T>
    T *Controle_do_Tipo(std::span<T *const> Controles, int ID_Tipo_Movimento_Item) const
    {
        for (std::size_t i = 0; i < Totais.Tipos.size() && i < Controles.size(); ++i)
            if (Totais.Tipos[i] == ID_Tipo_Movimento_Item)
                return Controles[i];
        return nullptr;
    }
    // Every kind button enabled (or not) after the row's state; a descendant may narrow it.
    virtual void Habilitar_Botoes_de_Lancamento(bool Habilitar);

    // Opens a sub-window of the movement with its kind of line and the view flag.
    void Abrir_Janela_do_Movimento(const QString &Janela, int ID_Tipo_Movimento_Item, bool Apenas_Visualizar);
    // The funding requests' window knows its kind of line: it takes the movement and the view flag.
    void Abrir_Solicitacoes_de_Verba(bool Apenas_Visualizar);
    void Mostrar_Relatorio_do_Movimento(int ID_Movimento);
    int Movimento_Atual() const;
    int Inteiro(const char *Campo) const;

    const int ID_Tipo_Movimento;

private:
    Textos Textos_da_Janela;
};
