#pragma once
// The tax situation block of the registers that carry one (fiscal classifications, entry/exit
// types, sales destinations, purchase origins): one set of IPI, ICMS and PIS/COFINS tax
// situation fields, once for operations inside the state and once for interstate ones, each
// register with its own field names.
//
// A set shows the descriptions of its taxation types, IPI group, ICMS CST and PIS/COFINS group
// in read-only texts, with a "..." button that opens the matching picker, and the IPI legal
// framework codes of the chosen group in a lookup combo ("Nenhum" for none) with the chosen
// code's description under it. The register embeds one object per set and calls:
//   - Habilitar(true) after include and alter, Habilitar(false) after confirm, cancel, delete;
//   - Mostrar() after every scroll of its main dataset and after a cancel.
//
//   estadual = std::make_unique<TSituacao_Tributaria>(this, Ds_padrao, form.layout(),
//       Campos_Situacao_Tributaria{"Estadual", "ID_Tipo_Tributacao_IPI", "ID_IPI_CST_Grupo", ...});

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/widgets/FormBuilder.h"

#include <QString>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vx {
class DBLookupComboBox;
class DBMemo;
} // namespace vx

// The field names of one set in its register's table.
struct Campos_Situacao_Tributaria {
    QString Conjunto;                // "Estadual" / "Interestadual": group captions and component names
    QString ID_Tipo_Tributacao_IPI;
    QString ID_IPI_CST_Grupo;
    QString Codigo_Enquadramento_Legal_IPI;
    QString ID_Tipo_Tributacao_ICMS;
    QString Codigo_ICMS_CST;
    QString ID_PIS_COFINS_CST_Grupo; // empty: the set does not edit it
};

class TSituacao_Tributaria {
public:
    // Lays the set out through layout, for the record of fonte's dataset; janela owns the pickers.
    TSituacao_Tributaria(QWidget *janela, vx::DataSource &fonte, vx::FormBuilder layout, Campos_Situacao_Tributaria campos);
    ~TSituacao_Tributaria();
    TSituacao_Tributaria(const TSituacao_Tributaria &) = delete;
    TSituacao_Tributaria &operator=(const TSituacao_Tributaria &) = delete;

    const Campos_Situacao_Tributaria &Campos() const { return campos_; }

    // The "..." buttons: enabled only while a record is included or altered.
    void Habilitar(bool Habilitar);
    // The record's descriptions, its legal framework list and the description memo.
    void Mostrar();

    // The pickers. IPI: the type, group and legal framework code are cleared first, so a
    // picker closed without a pick leaves them empty. ICMS and PIS/COFINS keep the record's
    // values when nothing is picked.
    void btnArvore_IPI_CST_GrupoClick();
    void btnArvore_ICMS_CSTClick();
    void btnArvore_PIS_COFINS_CST_GrupoClick();
    // A register's own steps after the IPI or ICMS picker closed and the descriptions were
    // shown again (picked or not): rates tied to the taxation type.
    std::function<void()> Apos_Escolha_IPI;
    std::function<void()> Apos_Escolha_ICMS;

    QGroupBox *gbIPI = nullptr;
    QGroupBox *gbICMS = nullptr;
    QGroupBox *gbPIS_COFINS = nullptr; // null when the set does not edit it
    QLineEdit *edtTipo_Tributacao_IPI = nullptr;
    QLineEdit *edtIPI_CST_Grupo = nullptr;
    QPushButton *btnArvore_IPI_CST_Grupo = nullptr;
    vx::DBLookupComboBox *dblkpEnquadramento_Legal_IPI = nullptr;
    QLabel *lblDescr_Enquadramento_Legal_IPI = nullptr;
    vx::DBMemo *dbmDescr_Enquadramento_Legal_IPI = nullptr;
    QLineEdit *edtTipo_Tributacao_ICMS = nullptr;
    QLineEdit *edtICMS_CST = nullptr;
    QPushButton *btnArvore_ICMS_CST = nullptr;
    QLineEdit *edtPIS_COFINS_CST_Grupo = nullptr;
    QPushButton *btnArvore_PIS_COFINS_CST_Grupo = nullptr;

    // The legal framework codes of the record's type and group (closed when either is empty).
    vx::ClientDataSet cdsPG_IPI_Enquadramento_Legal{QStringLiteral("cdsPG_IPI_Enquadramento_Legal")};
    vx::DataSource dsPG_IPI_Enquadramento_Legal{&cdsPG_IPI_Enquadramento_Legal};

private:
    vx::Field *campo(const QString &nome) const;
    void Mostrar_Descricoes();
    void Recarregar_Enquadramentos();
    void Mostrar_Descricao_Enquadramento();

    QWidget *janela_;
    vx::DataSource &fonte_;
    Campos_Situacao_Tributaria campos_;
};

// Read-only text of a description, out of the tab order.
QLineEdit *Texto_Descricao(vx::FormBuilder &layout, const QString &legenda, const QString &nome);
