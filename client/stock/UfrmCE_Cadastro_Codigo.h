#pragma once
// The family of small code registers: the stock module's (locations, movement types, Pareto
// statuses, document, lot, lot characteristic and protective types, lot series, unit
// conversion expressions) and the sales module's (order types, statuses, cancellation
// reasons). Each member is one window over one table, written as its row: caption, table,
// module and provider, the fields with their controls, the base select and its own rules on
// the code, the focus and the company. Listing, filter (and the list opened again with its
// select), insert, edit, confirm with the required check, cancel, delete, navigation and keys
// are the base window's; a member may have an insert of an existing code refused by its own
// message before it is sent.
//
//   TfrmCE_Tipo_Lote::TfrmCE_Tipo_Lote(QWidget *owner)
//       : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmCE_Tipo_Lote", .Titulo = "Cadastro de Tipos de Lotes",
//                                        .Tabela = "CE_Tipo_Lote",
//                                        .Campos = {{{"ID_Tipo_Lote", "Tipo de Lote", vx::FieldType::Integer}},
//                                                   {{"Descricao_Tipo_Lote", "Descrição", vx::FieldType::String, 50}}},
//                                        .Sentenca = "Select * From CE_Tipo_Lote",
//                                        .Codigo = "ID_Tipo_Lote", .Foco_Inclusao = "ID_Tipo_Lote"})
//   {
//       Abrir();
//   }
//
// A member with controls of its own declares those fields with TControle_Campo::Nenhum,
// lays them out in its constructor through Formulario_Membro() and then calls Abrir().
//
// A field of the row's key chosen from a list (a product group, a coating) is a
// TControle_Campo::Lista with its TLista_Campo and .Chave = true: the family opens the list
// and enables the combo only while a row is being inserted (after every scroll and confirm
// too), so a saved row's key never changes.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/widgets/FieldForm.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace vx {
class DBEdit;
}

// The control a field of the row gets.
enum class TControle_Campo {
    Edicao,  // an edit
    Leitura, // a read-only edit; the window writes the field
    Data,    // a date edit
    Calculo, // a calculator edit (numbers)
    Lista,   // a combo over the records of TCampo_Cadastro_Codigo::Lista
    Nenhum,  // none: hidden, only in the grid, or laid out by the member
};

// The records a TControle_Campo::Lista field takes its value from.
struct TLista_Campo {
    QString Modulo;   // the server module of Provider
    QString Provider;
    QString Sentenca; // "%1" stands for the current company
    QString Chave;    // the list's field stored in the row's field
    QString Exibicao; // the list's fields shown (';' between several)
};

struct TCampo_Cadastro_Codigo {
    vx::FieldDecl Campo;
    TControle_Campo Controle = TControle_Campo::Edicao;
    // The display format ("0.00"); for an exact decimal (FieldType::BCD, Campo.size its
    // precision) its decimals are also the field's scale.
    QString Formato = {};
    TLista_Campo Lista = {};
    // Part of the row's key: its control is enabled only while a row is being inserted.
    bool Chave = false;
};

// Who gives a record its code.
enum class TRegra_Codigo {
    Do_Servidor,          // the server numbers it; its edit is never enabled
    Digitado,             // typed, whenever the record is edited
    Digitado_na_Inclusao, // typed while inserting; a saved record keeps its code
    Fixo_na_Alteracao,    // typed; its edit is disabled only while a saved record is edited
};

// The count of a typed code before an insert, and the message when it exists.
struct TCodigo_Existente {
    QString Mensagem;  // "Status já cadastrado !!!"
    QString Contagem;  // the count select of the member's module, "%1" standing for the code
    bool Desfazer_Inclusao = false; // the refused insert is also cancelled
};

struct TMembro_Cadastro_Codigo {
    QString Classe; // the window's class; the window is named "frm" + the class without the T
    QString Titulo;
    QString Tabela;   // the main dataset is "cds" + Tabela, served by "dsp" + Tabela of Modulo
    std::vector<TCampo_Cadastro_Codigo> Campos; // in the order of the grid and the required check
    QString Sentenca; // the base select; "%1" stands for the current company
    QString Codigo;   // the code's field
    TRegra_Codigo Regra_Codigo = TRegra_Codigo::Digitado;
    bool Empresa_na_Inclusao = false; // a new record belongs to the current company (ID_Empresa)
    // The field whose control takes the focus after insert, after edit, and after the keys
    // Ctrl+I and Ctrl+A while editing; empty leaves the base window's focus.
    QString Foco_Inclusao;
    QString Foco_Alteracao;
    QString Foco_Teclas;
    QString Modulo = QStringLiteral("SCE"); // the server module of the provider
    // The shortcut keys act only while their buttons are enabled (Atalhos_Somente_Habilitados).
    bool Teclas_Somente_Habilitadas = false;
    // An insert whose typed code exists already is refused with the member's message: confirming
    // an insert first counts the code (a whole number) and, with one, shows it and saves nothing;
    // an empty code is left to the required check and an alteration is not counted. Empty: no
    // count.
    TCodigo_Existente Codigo_Existente = {};
};

class TfrmCE_Cadastro_Codigo : public TfrmPadraoCadastro {
public:
    TfrmCE_Cadastro_Codigo(QWidget *owner, TMembro_Cadastro_Codigo Membro_Cadastro);

    const TMembro_Cadastro_Codigo Membro;
    vx::ClientDataSet cdsCadastro;
    vx::DBEdit *edtCodigo = nullptr; // the code's edit, when the row gives it one

    // The control made for a field of the row (or registered by the member); null when none.
    QWidget *Controle(const QString &Campo) const { return controles_.value(Campo.toLower()); }

    void btnIncluirClick() override;
    void btnAlterarClick() override;
    // The count of a typed code on insert (Codigo_Existente), then the base confirm.
    void btnconfirmarClick() override;
    // The code's edit follows the state: see TRegra_Codigo.
    void Navegar(bool Yesno) override;
    void FormKeyDown(QKeyEvent &Key) override;
    // After every move of the list: the key controls follow the state. A member with more to
    // do after a scroll overrides it and runs the family's step first.
    virtual void cdsCadastroAfterScroll();
    // Enables the controls of the key fields (Chave) exactly while a row is being inserted.
    void Habilitar_Chaves();

protected:
    // The form page's field form, for the member's own controls.
    vx::FieldForm &Formulario_Membro() { return form_; }
    void Registrar_Controle(const QString &Campo, QWidget *Controle) { controles_.insert(Campo.toLower(), Controle); }
    // Ends the member's creation: sets the base select and opens the register.
    void Abrir();
    void Focar(const QString &Campo);

private:
    vx::FieldForm form_;
    QHash<QString, QWidget *> controles_;
    std::vector<std::unique_ptr<vx::ClientDataSet>> listas_; // the lists of the Lista fields
};
