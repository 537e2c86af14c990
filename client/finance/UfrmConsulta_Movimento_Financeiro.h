#pragma once
// The read-only consults of one financial movement. TfrmConsulta_Movimento_Financeiro
// ("Consulta de Movimento", the caller sets ID_Movimento) shows the header and the lines, prints
// the movement report and opens the line consult on a double click;
// TfrmConsulta_Movimento_Financeiro_Item_Titulo_SV_Detalhe ("Itens do Movimento", ID_Movimento and
// ID_Movimento_Item) shows a line's titles, funding requests and detail lines, and opens the
// title or the request on a double click.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vx {
class DBGrid;
class FormBuilder;
} // namespace vx

// The header fields both consults show.
struct TCabecalho_Movimento {
    QLineEdit *edtMovimento = nullptr, *edtTipo_Movimento = nullptr, *edtResp_Inclusao = nullptr, *edtStatus_Movimento = nullptr,
              *edtIntegrado = nullptr, *edtData_Inclusao = nullptr;
    QPlainTextEdit *memoObservacao = nullptr;

    void Criar(vx::FormBuilder &Form);
    // In the order of the consults' selects: creation date, creator, remark, status,
    // "Sim"/"Não", type.
    void Preencher(int ID_Movimento, const QStringList &Valores);
    // The creation date as the user reads it, whatever text the select handed back.
    static QString Data_Exibida(const QString &Valor);
};

class TfrmConsulta_Movimento_Financeiro : public QDialog {
public:
    explicit TfrmConsulta_Movimento_Financeiro(QWidget *owner = nullptr);

    int ID_Movimento = 0;

    vx::ClientDataSet cdsFI_Movimento_Item{QStringLiteral("cdsFI_Movimento_Item")};
    vx::DataSource dsFI_Movimento_Item;
    TCabecalho_Movimento Cabecalho;
    vx::DBGrid *DBGItens = nullptr;
    QPushButton *btnImprimir = nullptr;

    void FormShow();
    void DBGItensDblClick();
    void btnImprimirClick();

protected:
    void showEvent(QShowEvent *event) override;
};

class TfrmConsulta_Movimento_Financeiro_Item_Titulo_SV_Detalhe : public QDialog {
public:
    explicit TfrmConsulta_Movimento_Financeiro_Item_Titulo_SV_Detalhe(QWidget *owner = nullptr);

    int ID_Movimento = 0, ID_Movimento_Item = 0;

    vx::ClientDataSet cdsFI_Movimento_Item_Titulo{QStringLiteral("cdsFI_Movimento_Item_Titulo")};
    vx::ClientDataSet cdsFI_Movimento_Item_SV{QStringLiteral("cdsFI_Movimento_Item_SV")};
    vx::ClientDataSet cdsFI_Movimento_Item_Detalhe{QStringLiteral("cdsFI_Movimento_Item_Detalhe")};
    vx::DataSource dsTitulos, dsSolicitacoes, dsDetalhes;
    TCabecalho_Movimento Cabecalho;
    vx::DBGrid *DBGTitulos = nullptr, *DBGSolicitacoes = nullptr, *DBGDetalhes = nullptr;

    void FormShow();
    void DBGTitulosDblClick();
    void DBGSolicitacoesDblClick();

protected:
    void showEvent(QShowEvent *event) override;
};
