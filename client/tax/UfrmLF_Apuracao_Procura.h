#pragma once
// The filter of the tax assessments: a type, a year and a month of the current company's
// assessments. "&Filtrar" leaves the select in Sentenca_SQL_Filtro and closes; closed otherwise
// the text stays empty and the assessments window keeps its list.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QPushButton;
namespace vx {
class DBLookupComboBox;
} // namespace vx

class TfrmLF_Apuracao_Procura : public QDialog {
public:
    explicit TfrmLF_Apuracao_Procura(QWidget *owner = nullptr);

    QString Sentenca_SQL_Filtro;

    vx::ClientDataSet cdsLF_Tipo_Apuracao{QStringLiteral("cdsLF_Tipo_Apuracao")};
    vx::ClientDataSet cdsCT_Ano{QStringLiteral("cdsCT_Ano")};
    vx::ClientDataSet cdsCT_Ano_Mes{QStringLiteral("cdsCT_Ano_Mes")};

    vx::DBLookupComboBox *dblkpTipo_Apuracao = nullptr, *dblkpAno = nullptr, *dblkpMes = nullptr;
    QPushButton *btnFiltrar = nullptr;

    void dblkpAnoChange();
    void btnFiltrarClick();
};

// The key a lookup without a data source holds; 0 when none is chosen.
qint64 Chave_Escolhida(const vx::DBLookupComboBox *Lista);
