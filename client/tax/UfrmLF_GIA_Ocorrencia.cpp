/*
 * Edits the occurrence rows of one company and month, and opens a separate window for each of the
 * three kinds of registration listed below the current occurrence. The constructor declares the
 * form over a select for period zero; FormShow then takes the period and selection from the
 * opener, selects the real rows and moves to the chosen one. The kind of ICMS lives in a hidden
 * column: Registro_Mudou copies it to the combo, and the confirm copies the combo back before the
 * base class confirms. The grids build their selects from the occurrence's key when asked, not at
 * construction.
 */
#include "client/tax/UfrmLF_GIA_Ocorrencia.h"

#include "client/tax/UfrmLF_GIA_Ocorrencia_IE.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"

#include <QComboBox>

TfrmLF_GIA_Ocorrencia::TfrmLF_GIA_Ocorrencia(QWidget *owner) : TfrmLF_GIA_Detalhe_Padrao(owner)
{
    setObjectName(QStringLiteral("frmLF_GIA_Ocorrencia"));
    setWindowTitle(QStringLiteral("GIA Eletrônica - Ocorrências"));

    using FT = vx::FieldType;
    auto form = Formulario(cdsLF_GIA_Ocorrencia);
    Declarar_Periodo(form);
    {
        auto chave = form.row();
        chave.edit({"Codigo_SubItem", "Código SubItem", FT::Integer, 0, vx::Required});
        // The kind is the column; the combo shows and sets it (Registro_Mudou, the confirm).
        form.field({"Apuracao_ICMS_Propria_ou_ST", "Apuração ICMS", FT::Integer, 0, vx::Hidden | vx::Required});
        // The combo is added to the layout without a column of its own, so a choice made in it
        // reaches the row only through btnconfirmarClick.
        cbApuracao_ICMS_Propria_ou_ST = chave.layout().field<QComboBox>(QStringLiteral("Apuração ICMS"), QStringLiteral("cbApuracao_ICMS_Propria_ou_ST"));
        cbApuracao_ICMS_Propria_ou_ST->addItems({QStringLiteral("Própria"), QStringLiteral("ST")});
        chave.calc({"Valor_SubItem", "Valor SubItem", FT::BCD})->setDisplayFormat(Formato_Valor);
        chave.stretch();
    }
    form.edit({"Fundamentacao_Legal", "Fundamentação Legal", FT::String});
    form.memo({"Descricao_Ocorrencia", "Descrição da Ocorrência", FT::String});

    // The select of a registration grid: its table's rows of the occurrence, in their order.
    const auto sentenca = [this](const char *selecao, const char *ordem) {
        // The inner lambda copies the two pointers, so callers must pass text that outlives the
        // constructor, as the literals below do. The condition is computed at each call, which
        // lets a grid follow the occurrence.
        return [this, selecao, ordem] { return QLatin1String(selecao) + QStringLiteral(" Where ") + Condicao_Ocorrencia() + QStringLiteral(" Order By ") + QLatin1String(ordem); };
    };
    const vx::DBGridColumn valor{QStringLiteral("Valor"), QStringLiteral("Valor"), 0, true, {}, Formato_Valor};
    // Copies the shared value column and changes only the field name, keeping title and format
    // equal in the three grids. Capturing by reference is enough because it is called only inside
    // this constructor.
    auto coluna = [&](const char *nome) {
        vx::DBGridColumn c = valor;
        c.fieldName = QLatin1String(nome);
        return c;
    };
    // The opening lambda reads Grade_IE when it runs, not here, so it finds the pointer this
    // statement assigns.
    Grade_IE = &Adicionar_Grade(form, QStringLiteral("LF_GIA_Ocorrencia_IE"), QStringLiteral("IEs"),
                                {{QStringLiteral("Inscricao_Estadual"), QStringLiteral("Inscrição Estadual")}, coluna("Valor_IE")},
                                sentenca("Select * From LF_GIA_Ocorrencia_IE", "Inscricao_Estadual"),
                                [this] { Abrir_Inscricoes<TfrmLF_GIA_Ocorrencia_IE>(*Grade_IE, "Inscricao_Estadual"); });
    // The invoice is the second sort key, giving rows with the same registration a fixed order.
    // Only the registration column is passed on; Abrir_Inscricoes looks for the invoice itself.
    Grade_IE_Substituto = &Adicionar_Grade(
        form, QStringLiteral("LF_GIA_Ocorrencia_IE_Substituto"), QStringLiteral("IE Substituto"),
        {{QStringLiteral("Inscricao_Estadual_Substituto"), QStringLiteral("Inscrição Estadual")},
         {QStringLiteral("Numero_Nota_Fiscal"), QStringLiteral("Nota Fiscal")},
         coluna("Valor_IE_Substituto")},
        sentenca("Select * From LF_GIA_Ocorrencia_IE_Substituto", "Inscricao_Estadual_Substituto, Numero_Nota_Fiscal"),
        [this] { Abrir_Inscricoes<TfrmLF_GIA_Ocorrencia_IE_Substituto>(*Grade_IE_Substituto, "Inscricao_Estadual_Substituto"); });
    Grade_IE_Substituido = &Adicionar_Grade(
        form, QStringLiteral("LF_GIA_Ocorrencia_IE_Substituido"), QStringLiteral("IE Substituído"),
        {{QStringLiteral("Inscricao_Estadual_Substituido"), QStringLiteral("Inscrição Estadual")},
         {QStringLiteral("Numero_Nota_Fiscal"), QStringLiteral("Nota Fiscal")},
         coluna("Valor_IE_Substituido")},
        sentenca("Select * From LF_GIA_Ocorrencia_IE_Substituido", "Inscricao_Estadual_Substituido, Numero_Nota_Fiscal"),
        [this] { Abrir_Inscricoes<TfrmLF_GIA_Ocorrencia_IE_Substituido>(*Grade_IE_Substituido, "Inscricao_Estadual_Substituido"); });

    // Only the period is filled in a new row: the sub-item is typed by the user and the kind comes
    // from the combo at the confirm.
    cdsLF_GIA_Ocorrencia.afterInsert = [this](vx::ClientDataSet &d) { Preencher_Periodo(d); };
    // Nothing until the opener has named the period (FormShow).
    Abrir_Cadastro(QStringLiteral("SLF"), QStringLiteral("dspLF_GIA_Ocorrencia"),
                   QStringLiteral("Select * From LF_GIA_Ocorrencia Where ") + Condicao_Periodo(0, 0, 0));
}

// Joins the period, sub-item and kind, which together tie the registration rows to their
// occurrence. For sub-item 5 and kind 1 the text ends in "and Codigo_SubItem = 5 and
// Apuracao_ICMS_Propria_ou_ST = 1".
QString TfrmLF_GIA_Ocorrencia::Condicao_Ocorrencia() const
{
    return Condicao_Periodo(Inteiro("ID_Empresa"), Inteiro("Ano"), Inteiro("Mes")) + QStringLiteral(" and Codigo_SubItem = ")
           + vx::sqlNumber(Inteiro("Codigo_SubItem")) + QStringLiteral(" and Apuracao_ICMS_Propria_ou_ST = ")
           + vx::sqlNumber(Inteiro("Apuracao_ICMS_Propria_ou_ST"));
}

template <class Janela>
void TfrmLF_GIA_Ocorrencia::Abrir_Inscricoes(const Grade &grade, const char *coluna)
{
    // The window lives on the stack until showModal returns. Its key has to be set before that
    // call, since its FormShow builds the select from these members.
    Janela janela(this);
    janela.ID_Empresa = Inteiro("ID_Empresa");
    janela.Ano = Inteiro("Ano");
    janela.Mes = Inteiro("Mes");
    janela.Codigo_SubItem = Inteiro("Codigo_SubItem");
    janela.Apuracao_ICMS_Propria_ou_ST = Inteiro("Apuracao_ICMS_Propria_ou_ST");
    // With an empty grid the selection stays blank, and the opened window then skips its search
    // for a row.
    if (!grade.Tabela.isEmpty()) {
        janela.Inscricao_Estadual_Selecionada_ = grade.Tabela.fieldByName(QLatin1String(coluna))->asString();
        // findField gives null for the grid without an invoice column, so one template serves all
        // three windows.
        if (const vx::Field *nota = grade.Tabela.findField(QStringLiteral("Numero_Nota_Fiscal")))
            janela.Numero_Nota_Fiscal_Selecionada = int(nota->asInteger());
    }
    vx::showModal(janela);
}

void TfrmLF_GIA_Ocorrencia::FormShow()
{
    TfrmLF_GIA_Detalhe_Padrao::FormShow();
    Tomar_Periodo();
    vx::takeProperty(this, "Codigo_SubItem_Selecionado", Codigo_SubItem_Selecionado);
    vx::takeProperty(this, "Apuracao_ICMS_Propria_ou_ST_Selecionada", Apuracao_ICMS_Propria_ou_ST_Selecionada);
    // Replaces the constructor's select for period zero, so Tomar_Periodo has to come first.
    Abrir_Selecao(QStringLiteral("Select * From LF_GIA_Ocorrencia Where ") + Periodo()
                  + QStringLiteral(" Order By Codigo_SubItem, Apuracao_ICMS_Propria_ou_ST"));
    // A sub-item of zero means the opener chose none. The kind is not tested, because it only
    // completes the key of a chosen sub-item.
    if (Codigo_SubItem_Selecionado > 0)
        Localizar(QStringLiteral("Codigo_SubItem;Apuracao_ICMS_Propria_ou_ST"),
                  {vx::Value(qint64(Codigo_SubItem_Selecionado)), vx::Value(qint64(Apuracao_ICMS_Propria_ou_ST_Selecionada))});
}

void TfrmLF_GIA_Ocorrencia::Registro_Mudou()
{
    if (Registro_Atual())
        Mostrar_Propria_ou_ST(cbApuracao_ICMS_Propria_ou_ST, cdsLF_GIA_Ocorrencia.fieldByName(QStringLiteral("Apuracao_ICMS_Propria_ou_ST"))->value());
}

// The typed value of the current control is stored first; if that fails, nothing is confirmed and
// the row stays as it was.
void TfrmLF_GIA_Ocorrencia::btnconfirmarClick()
{
    if (!Editando() || !Gravar_Controle_Atual())
        return;
    // A negative code means the combo gives no kind, and the column keeps what it had. This must
    // precede the base confirm, or the row would go on with the old kind.
    if (const int codigo = Codigo_Propria_ou_ST(cbApuracao_ICMS_Propria_ou_ST); codigo >= 0)
        cdsLF_GIA_Ocorrencia.fieldByName(QStringLiteral("Apuracao_ICMS_Propria_ou_ST"))->setAsInteger(codigo);
    TfrmLF_GIA_Detalhe_Padrao::btnconfirmarClick();
}
