#pragma once
// The municipality search every address window opens: a country, a state, a code and part of
// a name as criteria; the result lists the municipalities with their state and country.
// It closes by itself as soon as another window becomes active.
//
//   TfrmProcura_Municipio procura(this);          // or through the window registry
//   vx::showModal(procura);
//   if (procura.ID_Municipio > 0) {               // all three are 0 when nothing was picked
//       pais = procura.ID_Pais; estado = procura.Codigo_Estado; municipio = procura.ID_Municipio;
//       nome = procura.cdsPG_Municipio_Procura.fieldByName("Nome_Municipio")->asString();
//   }
//
// Opened through the registry, the outputs are also left as the window's properties
// "ID_Pais", "Codigo_Estado" and "ID_Municipio" when it closes (docs/windows.md).

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
namespace vx {
class DBGrid;
class DBLookupComboBox;
} // namespace vx

class TfrmProcura_Municipio : public QDialog {
public:
    explicit TfrmProcura_Municipio(QWidget *owner = nullptr);

    // ---- Outputs ----
    int ID_Municipio = 0;
    int ID_Pais = 0;
    int Codigo_Estado = 0;

    vx::ClientDataSet cdsPG_Pais{QStringLiteral("cdsPG_Pais")};
    vx::ClientDataSet cdsPG_Estado{QStringLiteral("cdsPG_Estado")};
    // The result; the picked row stays current (names of the municipality, state, country).
    vx::ClientDataSet cdsPG_Municipio_Procura{QStringLiteral("cdsPG_Municipio_Procura")};
    vx::DataSource dsPG_Municipio_Procura;

    vx::DBLookupComboBox *dbcboPG_Pais = nullptr;
    vx::DBLookupComboBox *dbcboPG_Estado = nullptr;
    QLineEdit *edtID_Municipio = nullptr;
    QLineEdit *EditNome_Municipio = nullptr;
    QPushButton *btnPesquisar = nullptr;
    vx::DBGrid *gridSelecao_Produtos = nullptr;

    // The select for the criteria given now; empty when none is given.
    QString Sentenca_Procura() const;
    void btnPesquisarClick();
    void gridSelecao_ProdutosDblClick();

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Carregar_Estados();
};

// The names of a location as the address windows show them beside its three codes (a code
// of 0 finds nothing): one select each for the country, the state and the municipality.
struct Nomes_Localizacao {
    QString Pais, Estado, Municipio;
};
Nomes_Localizacao Buscar_Nomes_Localizacao(qint64 ID_Pais, qint64 Codigo_Estado, qint64 ID_Municipio);
