/*
 * One base class builds and runs three windows that list the registrations of a single occurrence,
 * each described by a Membro with its table, columns, labels and invoice flag. The opener sets the
 * occurrence's key and the selected registration, FormShow selects the matching rows and moves to
 * that one, and inserted rows receive the same key. Sub-item and kind are shown disabled, so a row
 * cannot be moved to another occurrence here. The derived classes only supply their Membro.
 */
#include "client/tax/UfrmLF_GIA_Ocorrencia_IE.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/PublicFields.h"

#include <QComboBox>

// Copying Membro copies pointers, not text, so the strings must outlive the window; the derived
// constructors pass literals. Tabela is initialised before membro_, which is why its name is built
// from the parameter: "LF_GIA_Ocorrencia_IE" gives "cdsLF_GIA_Ocorrencia_IE".
TfrmLF_GIA_Ocorrencia_Inscricoes::TfrmLF_GIA_Ocorrencia_Inscricoes(QWidget *owner, const Membro &membro)
    : TfrmLF_GIA_Detalhe_Padrao(owner), Tabela(QStringLiteral("cds") + QLatin1String(membro.Tabela)), membro_(membro)
{
    setObjectName(QStringLiteral("frm") + QLatin1String(membro.Objeto));
    // Titles and labels carry accents and are read as UTF-8; table and column names are plain
    // ASCII, for which Latin-1 is enough.
    setWindowTitle(QString::fromUtf8(membro.Titulo));

    using FT = vx::FieldType;
    auto form = Formulario(Tabela);
    Declarar_Periodo(form);
    form.field({"Apuracao_ICMS_Propria_ou_ST", "Apuração ICMS", FT::Integer, 0, vx::Hidden | vx::Required});
    {
        auto chave = form.row();
        chave.edit({"Codigo_SubItem", "Código SubItem", FT::Integer, 0, vx::Required})->setEnabled(false);
        cbApuracao_ICMS_Propria_ou_ST = chave.layout().field<QComboBox>(QStringLiteral("Apuração ICMS"), QStringLiteral("cbApuracao_ICMS_Propria_ou_ST"));
        cbApuracao_ICMS_Propria_ou_ST->addItems({QStringLiteral("Própria"), QStringLiteral("ST")});
        cbApuracao_ICMS_Propria_ou_ST->setEnabled(false);
        chave.stretch();
    }
    {
        auto inscricao = form.row();
        inscricao.edit({QString::fromLatin1(membro.Inscricao), QString::fromUtf8(membro.Rotulo_Inscricao), FT::String, 0, vx::Required});
        // The same flag also decides the sort order, the property taken and the search key in
        // FormShow, so the four must stay in step.
        if (membro.Com_Nota_Fiscal)
            inscricao.edit({"Numero_Nota_Fiscal", "Nota Fiscal", FT::Integer, 0, vx::Required});
        inscricao.calc({QString::fromLatin1(membro.Valor), QString::fromUtf8(membro.Rotulo_Valor), FT::BCD})
            ->setDisplayFormat(QStringLiteral("#,##0.00"));
        inscricao.stretch();
    }

    // The two disabled inputs cannot be filled by hand, so a new row gets its sub-item and kind
    // here. The members are read at each insert, after FormShow has set them.
    Tabela.afterInsert = [this](vx::ClientDataSet &d) {
        Preencher_Periodo(d);
        d.fieldByName(QStringLiteral("Codigo_SubItem"))->setAsInteger(Codigo_SubItem);
        d.fieldByName(QStringLiteral("Apuracao_ICMS_Propria_ou_ST"))->setAsInteger(Apuracao_ICMS_Propria_ou_ST);
    };
    // Nothing until the opener has named the occurrence (FormShow).
    Abrir_Cadastro(QStringLiteral("SLF"), QStringLiteral("dsp") + QLatin1String(membro.Tabela),
                   QLatin1String(membro.Selecao) + QStringLiteral(" Where ") + Condicao_Periodo(0, 0, 0) + QStringLiteral(" and Codigo_SubItem = 0"));
}

// Uses the members given by the opener rather than the current row, so it also works while the
// table is empty. Sub-item 7 of kind 0 adds "and Codigo_SubItem = 7 and
// Apuracao_ICMS_Propria_ou_ST = 0" to the period.
QString TfrmLF_GIA_Ocorrencia_Inscricoes::Condicao() const
{
    return Periodo() + QStringLiteral(" and Codigo_SubItem = ") + vx::sqlNumber(Codigo_SubItem)
           + QStringLiteral(" and Apuracao_ICMS_Propria_ou_ST = ") + vx::sqlNumber(Apuracao_ICMS_Propria_ou_ST);
}

void TfrmLF_GIA_Ocorrencia_Inscricoes::FormShow()
{
    TfrmLF_GIA_Detalhe_Padrao::FormShow();
    Tomar_Periodo();
    vx::takeProperty(this, "Codigo_SubItem", Codigo_SubItem);
    vx::takeProperty(this, "Apuracao_ICMS_Propria_ou_ST", Apuracao_ICMS_Propria_ou_ST);
    // The property's name differs by window, but the value always lands in the one shared field,
    // which the rest of this method reads.
    vx::takeProperty(this, membro_.Selecionada, Inscricao_Estadual_Selecionada_);
    if (membro_.Com_Nota_Fiscal)
        vx::takeProperty(this, "Numero_Nota_Fiscal_Selecionada", Numero_Nota_Fiscal_Selecionada);
    const QString inscricao = QString::fromLatin1(membro_.Inscricao);
    // The key members must be complete by now, as Condicao reads them. The order is
    // "Inscricao_Estadual" for the plain window and "Inscricao_Estadual_Substituto,
    // Numero_Nota_Fiscal" for the substitute's.
    Abrir_Selecao(QLatin1String(membro_.Selecao) + QStringLiteral(" Where ") + Condicao() + QStringLiteral(" Order By ")
                  + inscricao + (membro_.Com_Nota_Fiscal ? QStringLiteral(", Numero_Nota_Fiscal") : QString()));
    // A registration of spaces only counts as none, and the search is skipped. The search itself
    // uses the text untrimmed.
    if (Inscricao_Estadual_Selecionada_.trimmed().isEmpty())
        return;
    // Names and values must match in number and order. If one registration has invoices 10 and 20,
    // the registration alone could not tell the two rows apart.
    if (membro_.Com_Nota_Fiscal)
        Localizar(inscricao + QStringLiteral(";Numero_Nota_Fiscal"),
                  {vx::Value(Inscricao_Estadual_Selecionada_), vx::Value(qint64(Numero_Nota_Fiscal_Selecionada))});
    else
        Localizar(inscricao, {vx::Value(Inscricao_Estadual_Selecionada_)});
}

// Without a current row the combo falls back to the opener's kind, so it still shows the right one
// when the occurrence has no registrations.
void TfrmLF_GIA_Ocorrencia_Inscricoes::Registro_Mudou()
{
    Mostrar_Propria_ou_ST(cbApuracao_ICMS_Propria_ou_ST, Registro_Atual() ? Tabela.fieldByName(QStringLiteral("Apuracao_ICMS_Propria_ou_ST"))->value()
                                                                           : vx::Value(qint64(Apuracao_ICMS_Propria_ou_ST)));
}

// The values are positional: nine strings in the order Membro declares them, then the invoice
// flag. Swapping two strings would still compile, as they share one type.
TfrmLF_GIA_Ocorrencia_IE::TfrmLF_GIA_Ocorrencia_IE(QWidget *owner)
    : TfrmLF_GIA_Ocorrencia_Inscricoes(owner, {"LF_GIA_Ocorrencia_IE", "GIA Eletrônica - Ocorrências IEs", "LF_GIA_Ocorrencia_IE",
                                               "Select * From LF_GIA_Ocorrencia_IE", "Inscricao_Estadual", "Inscrição Estadual", "Valor_IE", "Valor IE",
                                               "Inscricao_Estadual_Selecionada", false})
{
}

// The last string must spell this class's public reference to the selected registration, since
// FormShow takes the property by that name.
TfrmLF_GIA_Ocorrencia_IE_Substituto::TfrmLF_GIA_Ocorrencia_IE_Substituto(QWidget *owner)
    : TfrmLF_GIA_Ocorrencia_Inscricoes(owner, {"LF_GIA_Ocorrencia_IE_Substituto", "GIA Eletrônica - Ocorrências IE Substituto",
                                               "LF_GIA_Ocorrencia_IE_Substituto", "Select * From LF_GIA_Ocorrencia_IE_Substituto", "Inscricao_Estadual_Substituto",
                                               "Inscrição Estadual Substituto", "Valor_IE_Substituto", "Valor IE Substituto",
                                               "Inscricao_Estadual_Substituto_Selecionada", true})
{
}

// Column and property names are written "Substituido" without the accent that the title and labels
// carry; the names go into the SQL and the field lookups.
TfrmLF_GIA_Ocorrencia_IE_Substituido::TfrmLF_GIA_Ocorrencia_IE_Substituido(QWidget *owner)
    : TfrmLF_GIA_Ocorrencia_Inscricoes(owner, {"LF_GIA_Ocorrencia_IE_Substituido", "GIA Eletrônica - Ocorrências IE Substituído",
                                               "LF_GIA_Ocorrencia_IE_Substituido", "Select * From LF_GIA_Ocorrencia_IE_Substituido", "Inscricao_Estadual_Substituido",
                                               "Inscrição Estadual Substituído", "Valor_IE_Substituido", "Valor IE Substituído",
                                               "Inscricao_Estadual_Substituido_Selecionada", true})
{
}
