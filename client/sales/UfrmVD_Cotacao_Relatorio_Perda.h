#pragma once
// "Relatório de Perda de Cotação": the quantity of the cancelled quotations issued in a period,
// totalled by cancellation reason and, by the report type, by representative, product family,
// quality and thickness. " &Imprimir" runs the aggregate select and previews
// TrptVD_Cotacao_Relatorio_Perda, whose columns are laid out from the result's fields.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QString>
#include <QStringList>

#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vx {
class DBDateEdit;
class DBLookupComboBox;
class Field;
} // namespace vx

// What the report's select filters on.
struct TCriterios_Relatorio_Perda {
    int Tipo = 0; // index of "Tipo do Relatório"
    int ID_Empresa = 0;
    QDate Inicial, Final; // issue dates; Final may be empty
    qint64 ID_Terceiro = 0;
    QString Nome_Cliente;           // part of the quotation's own customer name
    QString Condicao_Representante; // " and C.ID_Representante ..." or empty (everybody)
    int ID_Grupo_Produto = 0;       // 0: every family
};

class TfrmVD_Cotacao_Relatorio_Perda : public QDialog {
public:
    explicit TfrmVD_Cotacao_Relatorio_Perda(QWidget *owner = nullptr);

    // The items of "Tipo do Relatório", in order; each is also the report's subtitle.
    static const QStringList &Tipos_Relatorio();

    // The aggregate select for the criteria in the window; nothing (after telling the user)
    // when the user may not list every representative and none is chosen.
    std::optional<QString> Montar_Sentenca() const;
    // The aggregate select: the type's columns and "Qtde Total", grouped and ordered by them.
    static QString Sentenca_Perda(const TCriterios_Relatorio_Perda &Criterios);

    vx::ClientDataSet cdsCE_Grupo_Produto{QStringLiteral("cdsCE_Grupo_Produto")};
    vx::ClientDataSet cdsVD_Cotacao_Relatorio_Perda{QStringLiteral("cdsVD_Cotacao_Relatorio_Perda")};

    // ---- Components ----
    vx::DBDateEdit *edtData_Inicial = nullptr;
    vx::DBDateEdit *edtData_Final = nullptr;
    QLineEdit *edtCliente = nullptr;
    QToolButton *btnCliente = nullptr;
    QLineEdit *edtNome_Cliente = nullptr;
    QLineEdit *edtRepresentante = nullptr;
    QToolButton *btnRepresentante = nullptr;
    QComboBox *cbTipo_Relatorio = nullptr;
    vx::DBLookupComboBox *dblkpFamilia = nullptr;
    QPushButton *btnImprimir = nullptr;

    // ---- Handlers ----
    void btnClienteClick();
    void btnRepresentanteClick();
    void btnImprimirClick();

    qint64 Cliente() const { return ID_Terceiro; }
    int Representante() const { return ID_Representante; }

private:
    qint64 ID_Terceiro = 0;
    int ID_Representante = 0;
};

// A4 landscape: the title and the type as subtitle, up to six columns laid out from the fields
// of the result (the last one the total quantity), "Total Geral" under the total column, and the
// issue, the user who printed and the page number at the foot.
class TrptVD_Cotacao_Relatorio_Perda {
public:
    explicit TrptVD_Cotacao_Relatorio_Perda(QWidget *owner = nullptr);

    // Layout figures are in report units of 0.2 mm: six text columns of 50 characters fit the
    // printable width of A4 landscape.
    static constexpr double kMm_por_Unidade = 0.2;
    // The bytes a field's value takes, which sizes its column (4 units each).
    static int Tamanho_Dados(const vx::Field &Campo, bool Total);
    // A column's head: the title the select gave the field, spelt as the select wrote it (a
    // database may hand the quoted names back in lower case).
    static QString Titulo_Coluna(const QString &Campo);

    vx::ClientDataSet cdsVD_Cotacao_Relatorio_Perda{QStringLiteral("cdsVD_Cotacao_Relatorio_Perda")};
    vx::report::Report qrpRelatorio;

    void Definir_SubTitulo(const QString &Texto);
    // Places the column heads and texts of the dataset's fields (at most six).
    void Dispor_Colunas();

    vx::report::PageModel Preparar();
    // The print preview (modal, maximised).
    void Visualizar();

private:
    QWidget *owner_;
    vx::report::DataSetRows linhas_;
    QDateTime emissao_;
    QString responsavel_;
};
