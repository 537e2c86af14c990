#pragma once
// "Gerencial de Clientes de Programação": for one scheduled-supply customer, how much of its
// material lies in stock at each stage (raw material, in process, ready) and how much of its
// sales-order portfolio is still to be produced, separated or delivered, in ten figures (tonnes)
// and eight tabs of detail rows. A user tied to a customer sees only that customer.
//
// The figures and the tabs share three row selections (ready material, raw material,
// intermediate material), composed anew at every use by the static builders below, which the
// tests run on both databases. Only reads: nothing is written through the providers.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/format/Decimal.h"

#include <QDateTime>
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
namespace vx {
class DBCalcEdit;
class DBGrid;
class XlsxSheet;
} // namespace vx

class TfrmGER_Clientes_de_Programacao : public QDialog {
public:
    explicit TfrmGER_Clientes_de_Programacao(QWidget *owner = nullptr);
    ~TfrmGER_Clientes_de_Programacao() override;

    // The customer shown; 0 while none is chosen.
    int ID_Cliente_Programacao = 0;

    // ---- The selections and queries, for the company, the customer and the company's own
    // third party (the clock only where a period depends on it) ----
    struct Contexto {
        int Empresa = 0;
        int Cliente = 0;
        int Proprio = 0; // the company's record among the third parties
    };
    static QString Montar_Selecao_Materiais_Prontos(const Contexto &c);
    static QString Montar_Selecao_Materia_Prima(const Contexto &c);
    static QString Montar_Selecao_Materiais_Intermediarios(const Contexto &c);
    // The select of each figure that the server sums, by its box's name.
    static QString Sentenca_Figura(const QString &Figura, const Contexto &c);
    // The select of a tab, 0 to 7 in the page control's order.
    static QString Sentenca_Aba(int Aba, const Contexto &c, const QDateTime &Agora);

    // ---- Data: one dataset per tab ----
    vx::ClientDataSet cdsMateriais_Prontos{QStringLiteral("cdsMateriais_Prontos")};
    vx::ClientDataSet cdsBobinas_em_Estoque{QStringLiteral("cdsBobinas_em_Estoque")};
    vx::ClientDataSet cdsMateriais_Prontos_Agrupado{QStringLiteral("cdsMateriais_Prontos_Agrupado")};
    vx::ClientDataSet cdsMateria_Prima_Agrupado{QStringLiteral("cdsMateria_Prima_Agrupado")};
    vx::ClientDataSet cdsNecessidade_Disponibilidade{QStringLiteral("cdsNecessidade_Disponibilidade")};
    vx::ClientDataSet cdsConsumo_Historico{QStringLiteral("cdsConsumo_Historico")};
    vx::ClientDataSet cdsMateriais_Intermediarios{QStringLiteral("cdsMateriais_Intermediarios")};
    vx::ClientDataSet cdsConsumo_Historico_Diario{QStringLiteral("cdsConsumo_Historico_Diario")};

    // ---- Components ----
    QToolButton *btnFiltrar = nullptr;
    QLineEdit *edtNome_Fantasia_Cliente = nullptr;
    vx::DBCalcEdit *edtMateria_Prima_Total = nullptr;
    vx::DBCalcEdit *edtMateriais_Intermediarios = nullptr;
    vx::DBCalcEdit *edtMateriais_Prontos_Estoque = nullptr;
    vx::DBCalcEdit *edtTotal_em_Estoque = nullptr;
    vx::DBCalcEdit *edtMateria_Prima_Disponivel = nullptr;
    vx::DBCalcEdit *edtEm_Programacao = nullptr;
    vx::DBCalcEdit *edtEm_Processo_OP = nullptr;
    vx::DBCalcEdit *edtEm_Processo_OS = nullptr;
    vx::DBCalcEdit *edtMateriais_Prontos = nullptr;
    vx::DBCalcEdit *edtTotal_Carteira_PV = nullptr;
    QPushButton *btnExportal_Excel = nullptr;
    QTabWidget *PageControl_Geral = nullptr;
    vx::DBGrid *dbgMateriais_Prontos = nullptr;
    vx::DBGrid *dbgBobinas_em_Estoque = nullptr;
    vx::DBGrid *dbgMateriais_Prontos_Agrupado = nullptr;
    vx::DBGrid *dbgMateria_Prima_Agrupado = nullptr;
    vx::DBGrid *dbgNecessidade_Disponibilidade = nullptr;
    vx::DBGrid *dbgConsumo_Historico = nullptr;
    vx::DBGrid *DBGrid1 = nullptr;
    vx::DBGrid *dbgConsumo_Historico_Diario = nullptr;

    // ---- Handlers ----
    void FormShow();
    void btnFiltrarClick();
    void PageControl_GeralChange();
    void btnExportal_ExcelClick();
    void Carregar_Totais_do_Cliente();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Contexto Contexto_Atual() const;
    void Carregar_Aba(int Aba);
    vx::ClientDataSet &Dataset_da_Aba(int Aba);
    vx::Decimal Figura(const QString &Figura, QString (*Select)(const QString &));
    // The active tab's rows on the sheet: titles, headers, one line per row in the grid's order.
    void Preencher_Planilha_Excel(vx::XlsxSheet &Planilha);
    static void Negritar_Celula(vx::XlsxSheet &Planilha, const QString &Coluna, int Linha);

    vx::DataSource ds_[8];
    bool mostrada_ = false;
    bool trocando_aba_ = false; // a change of tab made by the figures' load loads nothing
};
