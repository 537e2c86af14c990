#pragma once
// The freight table's search: a carrier (carrier picker), a transport type, an operation type,
// a product subgroup and a destination municipality (municipality search), any of them; the
// truck type is no criterion. "&Filtrar" composes the select of the freight rows that match
// and closes; without any criterion it asks for one and stays open.
//
// Outputs: Sentenca_SQL (empty when closed without a search) and the carrier and location
// chosen (0 when not chosen); through the window registry also as properties of those names.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace vx {
class DBLookupComboBox;
}

class TfrmProcura_PG_Transportadora_Valor_Frete : public QDialog {
public:
    explicit TfrmProcura_PG_Transportadora_Valor_Frete(QWidget *owner = nullptr);

    int ID_Transportadora_Selecionada = 0;
    int ID_Pais_Selecionado = 0;
    int Codigo_Estado_Selecionado = 0;
    int ID_Municipio_Selecionado = 0;
    QString Sentenca_SQL;

    vx::ClientDataSet cdsPG_Tipo_Transporte{QStringLiteral("cdsPG_Tipo_Transporte")};
    vx::ClientDataSet cdsPG_Tipo_Operacao_Transporte{QStringLiteral("cdsPG_Tipo_Operacao_Transporte")};
    vx::ClientDataSet cdsCE_SubGrupo_Produto{QStringLiteral("cdsCE_SubGrupo_Produto")};

    QLineEdit *edtNome_Transportadora = nullptr;
    QPushButton *btnProcura_Transportadora = nullptr;
    vx::DBLookupComboBox *dblkpTipo_Transporte = nullptr;
    vx::DBLookupComboBox *dblkpTipo_Operacao_Transporte = nullptr;
    vx::DBLookupComboBox *dblkpSubGrupo_Produto = nullptr;
    QLineEdit *edtNome_Pais = nullptr;
    QLineEdit *edtNome_Estado = nullptr;
    QLineEdit *edtNome_Municipio = nullptr;
    QPushButton *btnProcura_Municipio = nullptr;
    QPushButton *btnFiltrar = nullptr;

    void btnProcura_TransportadoraClick();
    void btnProcura_MunicipioClick();
    void btnFiltrarClick();

    void done(int result) override;
};
