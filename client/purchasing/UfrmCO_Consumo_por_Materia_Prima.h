#pragma once
// "Consumo por Matéria Prima": the quantity the current company sold, month by month, out of each
// raw-material lot (the first parent lot of the lots sold), read from the data-warehouse billing
// rows; filtered by product group, material quality and the raw-material lot's thickness and
// width. "Imprimir" prints the rows filtered. Opened from the main menu.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDate>
#include <QDialog>

class QLineEdit;
class QPushButton;
namespace vx {
class DBDateEdit;
class DBGrid;
class DBLookupComboBox;
} // namespace vx

// What the consumption select keeps: dimension bounds and ids of 0 leave their filter out.
struct TFiltro_Consumo {
    int ID_Empresa = 0;
    QDate Inicial, Final;
    double Espessura_Inicial = 0, Espessura_Final = 0, Largura_Inicial = 0, Largura_Final = 0;
    int ID_Grupo_Produto = 0;
    // With no group chosen, a restricted user's groups in the company bound the sales.
    int ID_Entidade_Restrita = 0;
    int ID_Grupo_Qualidade = 0, ID_SubGrupo_Qualidade = 0, ID_Qualidade = 0;
};

class TfrmCO_Consumo_por_Materia_Prima : public QDialog {
public:
    explicit TfrmCO_Consumo_por_Materia_Prima(QWidget *owner = nullptr);

    int ID_Grupo_de_Qualidade_Selecionada = 0, ID_SubGrupo_de_Qualidade_Selecionada = 0, ID_Qualidade_Selecionada = 0;

    vx::ClientDataSet cdsConsumo_por_Materia_Prima{QStringLiteral("cdsConsumo_por_Materia_Prima")};
    vx::ClientDataSet cdsCE_Grupo_Produto{QStringLiteral("cdsCE_Grupo_Produto")};
    vx::DataSource dsConsumo_por_Materia_Prima;

    vx::DBDateEdit *edtData_Inicial = nullptr, *edtData_Final = nullptr;
    vx::DBLookupComboBox *dblkpGrupo_Produto = nullptr;
    QLineEdit *editDescricao_Qualidade = nullptr;
    QLineEdit *edtEspessura_Inicial = nullptr, *edtEspessura_Final = nullptr, *edtLargura_Inicial = nullptr, *edtLargura_Final = nullptr;
    QPushButton *btnImprimir = nullptr;
    vx::DBGrid *dbgConsumo_por_Materia_Prima = nullptr;

    void FormShow();
    void btnBuscarQualidadeClick();
    void btnFiltrarClick();
    void btnImprimirClick();

    // The consumption rows, grouped by month, company, raw-material lot, its thickness and its
    // initial quality.
    static QString Sentenca(const TFiltro_Consumo &Filtro);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Limpar_Qualidade();
    bool mostrado_ = false;
    // The user has product groups of his own in the company (read when the window is shown).
    bool restrito_ = false;
};
