#pragma once
// The windows that assign items of another register to a third party: two lists side by side,
// "available" and "selected", moved between by "Adicionar" and "Remover" on the toolbar or by
// dragging an entry from one list onto the other. Every change is one command to the server
// followed by a reload of both lists.
//
// TfrmAtribuicao_Terceiro lays out the lists and the toolbar and routes the buttons and the
// drops; a descendant reads its lists and sends its commands. TfrmAtribuicao_Padrao_Terceiro
// adds what destinations and origins share: an optional expiry date and note and the default
// box under the available list, the current entry's details under the selected one.
//
// Input of every window, also taken from the property of the same name when it is shown:
// ID_Terceiro_Selecionado.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/widgets/FormBuilder.h"

#include <QDialog>
#include <QString>

#include <optional>

class QCheckBox;
class QPlainTextEdit;
class QToolButton;

namespace vx {
class DBDateEdit;
class DBEdit;
class DBGrid;
class DBMemo;
class GridDragDrop;
} // namespace vx

class TfrmAtribuicao_Terceiro : public QDialog {
public:
    ~TfrmAtribuicao_Terceiro() override;

    int ID_Terceiro_Selecionado = 0;

    vx::ClientDataSet cdsDisponiveis;
    vx::ClientDataSet cdsSelecionados;
    vx::DataSource dsDisponiveis;
    vx::DataSource dsSelecionados;

    QToolButton *btnAdicionar = nullptr;
    QToolButton *btnRemover = nullptr;
    vx::DBGrid *DBGDisponiveis = nullptr;
    vx::DBGrid *DBGSelecionados = nullptr;
    vx::GridDragDrop *Arrastar = nullptr;

    // With a current entry in the list they take from; nothing otherwise.
    void btnAdicionarClick();
    void btnRemoverClick();

protected:
    TfrmAtribuicao_Terceiro(QWidget *owner, const QString &Nome, const QString &Titulo, const QString &Titulo_Disponiveis,
                            const QString &Titulo_Selecionados);

    void showEvent(QShowEvent *event) override;

    // Showing: the inputs are read, then the lists.
    virtual void FormShow();
    virtual void Carregar_Listas() = 0;
    virtual void Adicionar() = 0;
    virtual void Remover() = 0;

    // What goes under each list.
    std::optional<vx::FormBuilder> Abaixo_Disponiveis;
    std::optional<vx::FormBuilder> Abaixo_Selecionados;

private:
    bool Aberto_ = false;
};

// What a destinations or origins window is made of.
struct TAtribuicao_Padrao {
    const char *Nome;             // object name of the window
    const char *Titulo;           // caption
    const char *Tabela;           // the register: PG_Destino_Venda
    const char *Tabela_Terceiro;  // the assignments: PG_Destino_Venda_Terceiro
    const char *Chave;            // ID_Destino_Venda
    const char *Descricao;        // Descricao_Destino_Venda
    const char *Coluna_Padrao;    // Destino_Padrao_do_Terceiro
    bool Por_Empresa;             // the register and the assignments belong to a company
    // The selects of the two lists and the count of the third party's defaults: %1 is the
    // company and %2 the third party, or %1 the third party where there is no company.
    const char *Sentenca_Disponiveis;
    const char *Sentenca_Selecionados;
    const char *Sentenca_Padroes;
    const char *Texto_Padrao;     // "Destino Venda Padrão "
    const char *Mensagem_Padrao;  // a second default
    const char *Comando;          // update_pg_destino_venda_terceiro
};

class TfrmAtribuicao_Padrao_Terceiro : public TfrmAtribuicao_Terceiro {
public:
    // The last command sent.
    QString XML_de_Input;

    // Under the available list.
    vx::DBDateEdit *dedtData_Expiracao = nullptr;
    QPlainTextEdit *mmoObservacao_ou_Justificativa = nullptr;
    QCheckBox *chkPadrao = nullptr;
    // Under the selected list: the current entry.
    vx::DBMemo *dbmObservacao_ou_Justificativa = nullptr;
    vx::DBEdit *dbedtData_Expiracao = nullptr;
    vx::DBEdit *dbedtData_Incl_Alteracao = nullptr;
    vx::DBEdit *dbedtDescricao_Resp_Incl_Alteracao = nullptr;
    QCheckBox *chkPadrao_do_Terceiro = nullptr;

protected:
    TfrmAtribuicao_Padrao_Terceiro(QWidget *owner, const TAtribuicao_Padrao &Definicao);

    void Carregar_Listas() override;
    void Adicionar() override;
    void Remover() override;

private:
    // One of the definition's selects for the current company and third party.
    QString Sentenca(const char *Modelo) const;
    void Enviar(bool Inserir);
    void Mostrar_Padrao();

    TAtribuicao_Padrao Def_;
};
