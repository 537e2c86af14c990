/*
 * Shows and edits one set of tax fields of a register's current record, reaching them through the
 * names in campos_. The pickers write codes into the record, Mostrar_Descricoes turns the stored
 * codes into texts, and Recarregar_Enquadramentos refills the lookup list that depends on the IPI
 * type and group. Changes stay in the dataset's edit; posting them is left to the register. The
 * display methods accept a closed dataset, while the picker handlers count on an open one that has
 * the named fields.
 */
#include "client/registers/Bloco_Situacao_Tributaria.h"

#include "client/registers/UfrmArvore_ICMS_CST.h"
#include "client/registers/UfrmArvore_IPI_CST_Grupo.h"
#include "client/registers/UfrmArvore_PIS_COFINS_CST_Grupo.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QLineEdit *Texto_Descricao(vx::FormBuilder &layout, const QString &legenda, const QString &nome)
{
    QLineEdit *edit = layout.field<QLineEdit>(legenda, nome);
    edit->setReadOnly(true);
    // Without focus the box cannot be entered by a mouse click either.
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

TSituacao_Tributaria::TSituacao_Tributaria(QWidget *janela, vx::DataSource &fonte, vx::FormBuilder layout,
                                           Campos_Situacao_Tributaria campos)
    : janela_(janela), fonte_(fonte), campos_(std::move(campos))
{
    // Taken from the member, because the parameter campos has already been moved from.
    const QString &c = campos_.Conjunto;
    // The register's grid and filter name the set's columns as its boxes do.
    if (vx::ClientDataSet *ds = fonte_.dataSet()) {
        const std::pair<const QString *, const char *> legendas[] = {
            {&campos_.ID_Tipo_Tributacao_IPI, "Tipo Tributação IPI"}, {&campos_.ID_IPI_CST_Grupo, "Grupo CST IPI"},
            {&campos_.Codigo_Enquadramento_Legal_IPI, "Enquadramento Legal IPI"}, {&campos_.ID_Tipo_Tributacao_ICMS, "Tipo Tributação ICMS"},
            {&campos_.Codigo_ICMS_CST, "CST ICMS"}, {&campos_.ID_PIS_COFINS_CST_Grupo, "CST PIS COFINS"}};
        // The set's name keeps the columns of two sets apart in one grid: Codigo_ICMS_CST of the
        // set "Estadual" is labelled "CST ICMS - Estadual". Fields the set does not have are
        // skipped.
        for (const auto &[campo, legenda] : legendas)
            if (!campo->isEmpty())
                ds->setColumnLabel(*campo, QString::fromUtf8(legenda) + QStringLiteral(" - ") + c);
    }
    auto ipi = layout.group(QStringLiteral("gbIPI_") + c, QStringLiteral("IPI - ") + c);
    gbIPI = qobject_cast<QGroupBox *>(ipi.container());
    edtTipo_Tributacao_IPI = Texto_Descricao(ipi, QStringLiteral("Tipo Tributação"), QStringLiteral("edtTipo_Tributacao_IPI_") + c);
    auto grupo = ipi.row();
    edtIPI_CST_Grupo = Texto_Descricao(grupo, QStringLiteral("Grupo CST"), QStringLiteral("edtIPI_CST_Grupo_") + c);
    // The handlers keep the address of this object, so it has to stay alive as long as its buttons
    // and combo can still call it.
    btnArvore_IPI_CST_Grupo = grupo.button(QStringLiteral("btnArvore_IPI_CST_Grupo_") + c, QStringLiteral("..."),
                                           [this] { btnArvore_IPI_CST_GrupoClick(); });
    dblkpEnquadramento_Legal_IPI = ipi.field(QStringLiteral("Enquadramento Legal IPI"), QStringLiteral("dblkpEnquadramento_Legal_IPI_") + c,
                                             new vx::DBLookupComboBox(&fonte_, campos_.Codigo_Enquadramento_Legal_IPI));
    // The combo offers the codes of this object's own list but is bound to the field in the
    // register's record.
    dblkpEnquadramento_Legal_IPI->setListSource(&dsPG_IPI_Enquadramento_Legal);
    dblkpEnquadramento_Legal_IPI->setLookupField(QStringLiteral("Codigo_Enquadramento_Legal_IPI"));
    dblkpEnquadramento_Legal_IPI->setLookupDisplay(QStringLiteral("Codigo_Enquadramento_Legal_IPI"));
    dblkpEnquadramento_Legal_IPI->setEmptyText(QStringLiteral("Nenhum"));
    dblkpEnquadramento_Legal_IPI->onChange = [this] { Mostrar_Descricao_Enquadramento(); };
    lblDescr_Enquadramento_Legal_IPI =
        ipi.label(QStringLiteral("lblDescr_Enquadramento_Legal_IPI_") + c, QStringLiteral("Descrição Enquadramento Legal IPI"));
    // The memo is bound to the lookup list and not to the register's record, so its text is that
    // of the list's current row.
    dbmDescr_Enquadramento_Legal_IPI =
        ipi.add(QStringLiteral("dbmDescr_Enquadramento_Legal_IPI_") + c,
                new vx::DBMemo(&dsPG_IPI_Enquadramento_Legal, QStringLiteral("Descr_Enquadramento_Legal_IPI")),
                QStringLiteral("Descrição Enquadramento Legal IPI"));
    dbmDescr_Enquadramento_Legal_IPI->setReadOnly(true);

    auto icms = layout.group(QStringLiteral("gbICMS_") + c, QStringLiteral("ICMS - ") + c);
    gbICMS = qobject_cast<QGroupBox *>(icms.container());
    edtTipo_Tributacao_ICMS = Texto_Descricao(icms, QStringLiteral("Tipo Tributação"), QStringLiteral("edtTipo_Tributacao_ICMS_") + c);
    auto cst = icms.row();
    edtICMS_CST = Texto_Descricao(cst, QStringLiteral("CST"), QStringLiteral("edtICMS_CST_") + c);
    btnArvore_ICMS_CST = cst.button(QStringLiteral("btnArvore_ICMS_CST_") + c, QStringLiteral("..."), [this] { btnArvore_ICMS_CSTClick(); });

    // Without this field the PIS/COFINS pointers stay null, which is why Habilitar and
    // Mostrar_Descricoes test them before use.
    if (!campos_.ID_PIS_COFINS_CST_Grupo.isEmpty()) {
        auto pisGrupo = layout.group(QStringLiteral("gbPIS_COFINS_") + c, QStringLiteral("PIS COFINS - ") + c);
        gbPIS_COFINS = qobject_cast<QGroupBox *>(pisGrupo.container());
        auto pis = pisGrupo.row();
        edtPIS_COFINS_CST_Grupo = Texto_Descricao(pis, QStringLiteral("Grupo CST"), QStringLiteral("edtPIS_COFINS_CST_Grupo_") + c);
        btnArvore_PIS_COFINS_CST_Grupo = pis.button(QStringLiteral("btnArvore_PIS_COFINS_CST_Grupo_") + c, QStringLiteral("..."),
                                                    [this] { btnArvore_PIS_COFINS_CST_GrupoClick(); });
    }
    Habilitar(false);
}

TSituacao_Tributaria::~TSituacao_Tributaria() = default;

// Looks the field up at each call instead of keeping a pointer, so closing and reopening the
// register's dataset leaves nothing stale here. The result is null without a dataset or while it
// is closed.
vx::Field *TSituacao_Tributaria::campo(const QString &nome) const
{
    vx::ClientDataSet *ds = fonte_.dataSet();
    return ds && ds->active() ? ds->findField(nome) : nullptr;
}

void TSituacao_Tributaria::Habilitar(bool Habilitar)
{
    for (QPushButton *b : {btnArvore_IPI_CST_Grupo, btnArvore_ICMS_CST, btnArvore_PIS_COFINS_CST_Grupo})
        if (b)
            b->setEnabled(Habilitar);
}

void TSituacao_Tributaria::Mostrar()
{
    Mostrar_Descricoes();
    Recarregar_Enquadramentos();
}

void TSituacao_Tributaria::Mostrar_Descricoes()
{
    // An unreachable field reads as 0, or as an empty text in the lambda below, so the boxes are
    // still rewritten and do not keep the description of the previous record.
    const auto inteiro = [this](const QString &nome) {
        const vx::Field *f = campo(nome);
        return f ? int(f->asInteger()) : 0;
    };
    const auto texto = [this](const QString &nome) {
        const vx::Field *f = campo(nome);
        return f ? f->asString() : QString();
    };
    const int tipoIpi = inteiro(campos_.ID_Tipo_Tributacao_IPI);
    edtTipo_Tributacao_IPI->setText(Retornar_Descricao_Tipo_Tributacao(tipoIpi));
    edtIPI_CST_Grupo->setText(Retornar_Descricao_IPI_CST_Grupo(tipoIpi, inteiro(campos_.ID_IPI_CST_Grupo)));
    const int tipoIcms = inteiro(campos_.ID_Tipo_Tributacao_ICMS);
    edtTipo_Tributacao_ICMS->setText(Retornar_Descricao_Tipo_Tributacao(tipoIcms));
    edtICMS_CST->setText(Retornar_Descricao_ICMS_CST(tipoIcms, texto(campos_.Codigo_ICMS_CST)));
    if (edtPIS_COFINS_CST_Grupo)
        edtPIS_COFINS_CST_Grupo->setText(Retornar_Descricao_PIS_COFINS_CST_Grupo(inteiro(campos_.ID_PIS_COFINS_CST_Grupo)));
}

void TSituacao_Tributaria::Recarregar_Enquadramentos()
{
    // Closed first, so that a record without a type or group gets an empty list and not the codes
    // of the record shown before.
    cdsPG_IPI_Enquadramento_Legal.close();
    const vx::Field *tipo = campo(campos_.ID_Tipo_Tributacao_IPI);
    const vx::Field *grupo = campo(campos_.ID_IPI_CST_Grupo);
    // Both values are needed, as the select filters on the pair: type 2 and group 5 give
    // "ID_Tipo_Tributacao = 2 and ID_IPI_CST_Grupo = 5".
    if (tipo && grupo && !tipo->isNull() && !grupo->isNull())
        Abrir_Tabela(cdsPG_IPI_Enquadramento_Legal, QStringLiteral("Geral"), QStringLiteral("dspPG_IPI_Enquadramento_Legal"),
                     QStringLiteral("Select *  From PG_IPI_Enquadramento_Legal   Where ID_Tipo_Tributacao = ") +
                         vx::sqlNumber(tipo->asInteger()) + QStringLiteral("   and ID_IPI_CST_Grupo = ") + vx::sqlNumber(grupo->asInteger()));
    Mostrar_Descricao_Enquadramento();
}

void TSituacao_Tributaria::Mostrar_Descricao_Enquadramento()
{
    const vx::Field *codigo = campo(campos_.Codigo_Enquadramento_Legal_IPI);
    // Visibility follows the code stored in the record, not whether the list has a row for it. The
    // combo's onChange also leads here, so choosing or clearing a code shows or hides the
    // description.
    const bool visivel = codigo && !codigo->isNull();
    dbmDescr_Enquadramento_Legal_IPI->setVisible(visivel);
    lblDescr_Enquadramento_Legal_IPI->setVisible(visivel);
}

void TSituacao_Tributaria::btnArvore_IPI_CST_GrupoClick()
{
    // The record has to be in edit before its fields are cleared, so here the edit begins even if
    // the picker is then closed without a choice.
    fonte_.edit();
    // The legal framework code belongs to the old type and group, so it goes with them. After a
    // pick it stays empty until one is chosen from the reloaded list.
    for (const QString &nome : {campos_.ID_Tipo_Tributacao_IPI, campos_.ID_IPI_CST_Grupo, campos_.Codigo_Enquadramento_Legal_IPI})
        campo(nome)->clear();
    int tipo = 0, grupo = 0;
    if (TfrmArvore_IPI_CST_Grupo::Escolher(janela_, tipo, grupo)) {
        campo(campos_.ID_Tipo_Tributacao_IPI)->setAsInteger(tipo);
        campo(campos_.ID_IPI_CST_Grupo)->setAsInteger(grupo);
    }
    // Both refreshes run without a pick too, since the fields were cleared above and the old texts
    // and list no longer match the record.
    Mostrar_Descricoes();
    Recarregar_Enquadramentos();
    // Called last, so the register's step finds the new codes already in the record.
    if (Apos_Escolha_IPI)
        Apos_Escolha_IPI();
}

void TSituacao_Tributaria::btnArvore_ICMS_CSTClick()
{
    int tipo = 0;
    QString codigo;
    if (TfrmArvore_ICMS_CST::Escolher(janela_, tipo, codigo)) {
        // The edit starts only after a pick, so closing the picker without one leaves the state of
        // the dataset as it was.
        fonte_.edit();
        campo(campos_.ID_Tipo_Tributacao_ICMS)->setAsInteger(tipo);
        campo(campos_.Codigo_ICMS_CST)->setAsString(codigo);
    }
    Mostrar_Descricoes();
    if (Apos_Escolha_ICMS)
        Apos_Escolha_ICMS();
}

// Reached only from a button that exists when the set has this field. The legal framework list is
// not reloaded, as it depends on the IPI fields alone.
void TSituacao_Tributaria::btnArvore_PIS_COFINS_CST_GrupoClick()
{
    int grupo = 0;
    if (TfrmArvore_PIS_COFINS_CST_Grupo::Escolher(janela_, grupo)) {
        fonte_.edit();
        campo(campos_.ID_PIS_COFINS_CST_Grupo)->setAsInteger(grupo);
    }
    Mostrar_Descricoes();
}
