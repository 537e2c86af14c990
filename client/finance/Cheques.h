#pragma once
// What the cheque windows (deposit, clearing, return) share: the dialog over the list of cheques
// with its grid, its action and "Fechar", the command sent with one "titulo" per marked row, the
// cheque's number as the lists show it and the lists' companies.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/widgets/FieldForm.h"

#include <QDate>
#include <QDialog>
#include <QDomDocument>
#include <QSize>
#include <QString>

#include <functional>

class QPushButton;

namespace vx {
class DBGrid;
class FormBuilder;
} // namespace vx

class TfrmFI_Cheques : public QDialog {
public:
    vx::ClientDataSet cdsFI_Titulo{QStringLiteral("cdsFI_Titulo")};
    vx::DataSource dsFI_Titulo;
    QPushButton *btnFechar = nullptr;

protected:
    // The dialog `Nome` captioned `Titulo`; its list on "dspFI_Titulo" with the fields `Antes`, the
    // cheque's own (ID_Titulo hidden, Numero_Titulo, Data_Emissao, Data_Vencimento, Titulo_Valor,
    // Titulo_Saldo, Descr_Especie_Titulo; value and balance shown "#,###,##0.00") and `Depois`; and
    // its read-only source.
    TfrmFI_Cheques(QWidget *owner, const QString &Nome, const QString &Titulo, QSize Tamanho, std::initializer_list<vx::FieldDecl> Antes,
                   std::initializer_list<vx::FieldDecl> Depois);

    // The list's grid: read-only, whole rows, several marked; a column title sorts by it.
    vx::DBGrid *Grade_de_Cheques(vx::FormBuilder &Form, const QString &Nome);
    // The rest of the row `Acoes`: the window's action (the default button), then "Fechar".
    QPushButton *Botao_da_Acao(vx::FormBuilder &Acoes, const QString &Nome, const QString &Texto, std::function<void()> Acao);

    // After the window's own checks: the fingerprint (Verificar_Impressao_Digital), the question
    // `Pergunta` + " \rcom Data de Movimento dd/mm/yyyy ?", then `Comando` with one "titulo" per
    // row marked in the grid, in the list's order, each with "id_titulo", "data_movimento" (`Dia`),
    // "id_resp_inclusao" (the current user) and what `Campos` adds. A refusal of the server is
    // shown with its text; an accepted command shows `Sucesso`. True when the server accepted it.
    bool Enviar_Comando_de_Cheques(const QString &Pergunta, const QDate &Dia, const QString &Comando,
                                   const std::function<void(QDomDocument &Titulo)> &Campos, const QString &Sucesso);

private:
    vx::DBGrid *grade_ = nullptr;
};

// The title's number, "/" and its instalment with two digits ("1234/03"), of the titles aliased A.
QString Coluna_Numero_do_Cheque();
// The condition on A.ID_Empresa: every company of the current company's group.
QString Filtro_Empresas_do_Grupo();
