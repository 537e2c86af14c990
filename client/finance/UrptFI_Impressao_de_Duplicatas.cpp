/*
 * Prints trade duplicates, one form for each title in a cloned cursor over the caller's rows.
 * Relatorio first walks the rows to settle how each liquidated title is to be printed, keeping the
 * answers in Marca_Liquidada by row position, then loads the issuer's data and the installation's
 * settings, and finally builds one detail band holding the whole form. Issuer texts are fixed
 * while building; title values are expressions read row by row at layout. Some of these
 * expressions use this object, so it must outlive the report, and the rows must keep their order
 * until the layout is done.
 */
#include "client/finance/UrptFI_Impressao_de_Duplicatas.h"

#include "client/shell/Consultas.h"
#include "client/shell/Documentos.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Valor_por_Extenso.h"

#include "domain/Codes.h"

#include "platform/files/IniFile.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"

#include <QComboBox>
#include <QFileInfo>

using namespace vx::report;

namespace {

const QString kDup_Formato = QStringLiteral("#,###,###,##0.00");
const QString kDup_Secao = QStringLiteral("IMPRESSORA_DUPLICATA");

// Drops the time of day, and gives an empty text for a null or invalid date.
QString dupData(const QVariant &v)
{
    const QDateTime d = v.toDateTime();
    return d.isValid() ? d.date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// CNPJ and state registration of the current company's head office: the group's available
// company of lowest id, not whichever row the server happens to return first.
QStringList Matriz_do_Grupo()
{
    // A is the current company, X the available companies of its group and M the one of lowest id
    // among them. In a group of companies 3, 5 and 8 where 3 is not available, the row is that of
    // 5. With no available company the subquery gives null and no row matches; the callers read
    // with value(), which turns missing columns into empty texts.
    const QStringList m = Select_Generico_Linha_SFI(
        QStringLiteral("Select M.CNPJ_Empresa, M.Inscricao_Estadual_Empresa  From PG_Empresa M  Where M.ID_Empresa ="
                       " (Select Min(X.ID_Empresa) From PG_Empresa X, PG_Empresa A  Where A.ID_Empresa = %1"
                       " and X.ID_Empresa_Grupo = A.ID_Empresa_Grupo and X.Empresa_Disponivel = 'S')")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual)));
    return m;
}

// A fixed image of the installation: shown when its file is there.
void Imagem_Fixa(ImageItem &imagem, const QString &arquivo)
{
    if (!arquivo.isEmpty() && QFileInfo(arquivo).isFile())
        imagem.setFile(arquivo);
    imagem.setScaling(ImageItem::Scaling::KeepAspect);
}

} // namespace

// A liquidated title prints its full value, any other its balance: with a value of 1000.00 and a
// balance of 600.00, the form shows 600.00 while the title is open and 1000.00 once it is
// liquidated.
vx::Decimal Valor_da_Duplicata(int ID_Status_Titulo, const vx::Decimal &Titulo_Valor, const vx::Decimal &Titulo_Saldo)
{
    return ID_Status_Titulo == vx::domain::Status_Titulo::Liquidado ? Titulo_Valor : Titulo_Saldo;
}

QStringList Valor_por_Extenso_Duplicata(const vx::Decimal &Valor)
{
    QStringList linhas;
    Gerar_Valor_por_Extenso(linhas, QString(), Valor, QString(), 3, 60, QLatin1Char('*'), 3);
    // Short amounts may fill fewer lines; padding guarantees callers at least three, the unused
    // ones empty.
    while (linhas.size() < 3)
        linhas << QString();
    return linhas;
}

TrptFI_Impressao_de_Duplicatas::TrptFI_Impressao_de_Duplicatas(vx::ClientDataSet &Titulos)
{
    // The clone has a position of its own, so walking the rows here does not move the caller's
    // current row.
    cdsFI_Titulo_Impressao.cloneCursor(Titulos, true);
}

TrptFI_Impressao_de_Duplicatas::Dados_Empresa TrptFI_Impressao_de_Duplicatas::Carregar_Dados_da_Empresa() const
{
    Dados_Empresa d;
    // The left joins keep the company's row even when its state or municipality has no match; only
    // those names come out empty. A company that is not available gives no row at all.
    const QStringList e = Select_Generico_Linha_SFI(
        QStringLiteral("Select E.Razao_Social_Empresa, E.Endereco_Empresa, E.Numero_Empresa, M.Nome_Municipio, UF.Nome_Estado, E.CEP_Empresa"
                       "  From PG_Empresa E Left Join PG_Estado UF On UF.ID_Pais = E.ID_Pais and UF.Codigo_Estado = E.Codigo_Estado"
                       "  Left Join PG_Municipio M On M.ID_Pais = E.ID_Pais and M.Codigo_Estado = E.Codigo_Estado and M.ID_Municipio = E.ID_Municipio"
                       "  Where E.ID_Empresa = %1 and E.Empresa_Disponivel = 'S'")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual)));
    // Reading past the end of the list gives an empty text, so a missing row leaves blanks and the
    // separators rather than failing.
    const auto col = [&e](int i) { return e.value(i).trimmed(); };
    d.Razao_Social = col(0);
    d.Endereco = col(1) + QLatin1Char(' ') + col(2);
    d.Municipio_Estado_CEP = col(3) + QStringLiteral(" - ") + col(4) + QStringLiteral(" - ") + col(5);
    // The group's registration is its head office's, as is the option's line.
    const QStringList m = Matriz_do_Grupo();
    // Name and address are the current company's, but the registration comes from the head office,
    // so the two may belong to different companies of the group.
    d.Inscricao = QStringLiteral("CNPJ: ") + Formatar_CNPJ_CPF(m.value(0).trimmed()) + QStringLiteral(" - Inscrição Estadual: ") + m.value(1).trimmed();
    const QStringList t = Select_Generico_Linha_SFI(
        QStringLiteral("Select DDD_Comercial, Telefone_Comercial, DDD_Fax, Telefone_Fax  From PG_Terceiro  Where ID_Terceiro = %1")
            .arg(vx::sqlNumber(Retornar_Terceiro_Empresa_Atual())));
    const auto tel = [&t](int i) { return t.value(i).trimmed(); };
    // A number prints only with its area code: "11" and "1234" give "Fone: (XX)11 1234". The fax
    // is tested inside this block, so it never prints without a telephone.
    if (!tel(0).isEmpty() && !tel(1).isEmpty()) {
        d.Telefones = QStringLiteral("Fone: (XX)") + tel(0) + QLatin1Char(' ') + tel(1);
        if (!tel(2).isEmpty() && !tel(3).isEmpty())
            d.Telefones += QStringLiteral(" - Fax: (XX)") + tel(2) + QLatin1Char(' ') + tel(3);
    }
    return d;
}

QString TrptFI_Impressao_de_Duplicatas::Carregar_CNPJ_IE_Matriz() const
{
    // Same head office as in Carregar_Dados_da_Empresa, but with the option's own wording and the
    // CNPJ as stored, without formatting.
    const QStringList m = Matriz_do_Grupo();
    return QStringLiteral("CNPJ ") + m.value(0).trimmed() + QStringLiteral(" - Inscr. Est. ") + m.value(1).trimmed();
}

std::unique_ptr<Report> TrptFI_Impressao_de_Duplicatas::Relatorio()
{
    // Asked once per liquidated duplicate, before the layout (which may pass over the rows twice).
    Marca_Liquidada.clear();
    // Each row adds one entry, open titles included, so that entry i belongs to record i + 1;
    // skipping the open ones would shift the marks onto other forms.
    for (cdsFI_Titulo_Impressao.first(); !cdsFI_Titulo_Impressao.eof(); cdsFI_Titulo_Impressao.next()) {
        // True means the form is stamped as liquidated. Without the permission the stamp is set
        // and no question is asked; with it, answering yes leaves the stamp off and answering no
        // puts it on.
        bool marca = false;
        if (cdsFI_Titulo_Impressao.fieldByName(QStringLiteral("ID_Status_Titulo"))->asInteger() == vx::domain::Status_Titulo::Liquidado)
            marca = !Permite_a_Impressao_de_Duplicatas
                    || !vx::confirm(QStringLiteral("Deseja imprimir a Duplicata Liquidada como se a mesma estivesse em Aberto?"));
        Marca_Liquidada.push_back(marca);
    }
    const Dados_Empresa empresa = Carregar_Dados_da_Empresa();
    // The option changes only this registration line; name, address and telephones stay those of
    // the current company.
    const QString inscricao = Imprimir_Duplicatas_Como_Sendo_Matriz ? Carregar_CNPJ_IE_Matriz() : empresa.Inscricao;
    const vx::IniFile ini(vx::systemPath(QStringLiteral("Vandrelux_Cliente.ini")));
    // Holds the settings file by reference, so it may be used only while building, never inside an
    // expression that runs at layout.
    const auto ajuste = [&ini](const char *chave) { return ini.value(kDup_Secao, QString::fromLatin1(chave)); };

    auto report = std::make_unique<Report>();
    report->setTitle(QStringLiteral("Impressão de Duplicatas"));
    report->setPageSetup(PageSetup::a4(Orientation::Portrait));
    report->setSource(std::make_unique<DataSetRows>(cdsFI_Titulo_Impressao));
    Band &b = report->detail();
    // One form per title: two take 262 mm of the 297 of an A4 sheet, and a third would need 393. A
    // taller band could leave a single form per page.
    b.setHeight(131);

    // Printed wording of the form, the same for every title. It returns the item so that a caller
    // can go on to change its size or alignment.
    const auto fixo = [&b](const char *nome, const QRectF &r, const char *texto) -> TextItem & {
        return b.addText(QString::fromLatin1(nome), r, QString::fromUtf8(texto)).setFontSize(7);
    };
    // Text that depends on the title: the expression is kept by the item and evaluated for each
    // row. Both helpers hold the band by reference and serve only while building.
    const auto campo = [&b](const char *nome, const QRectF &r, Expression e) -> TextItem & {
        return b.addText(QString::fromLatin1(nome), r).setExpression(std::move(e)).setFontSize(8);
    };
    // The one source of the duplicate's amount, used for the figures and for the words, so that
    // the two cannot disagree on a form.
    const auto valor = [](const ReportContext &c) {
        return Valor_da_Duplicata(int(c.value(QStringLiteral("ID_Status_Titulo")).toLongLong()), c.decimal(QStringLiteral("Titulo_Valor")),
                                  c.decimal(QStringLiteral("Titulo_Saldo")));
    };

    // The issuer along the left edge, its frame and header.
    b.addBox(QStringLiteral("shpMoldura"), {0, 0, 190, 129});
    // Rotated by 90 degrees, the name runs along the 125 of height in a strip 8 wide, which is why
    // the rest of the form starts at 11.
    b.addText(QStringLiteral("qrlEmitente_Vertical"), {1, 2, 8, 125}, empresa.Razao_Social).setRotation(90).setBold(true).setAlignment(Qt::AlignHCenter);
    // A setting left empty or naming a file that does not exist leaves the image blank, and the
    // form still prints.
    Imagem_Fixa(b.addImage(QStringLiteral("imgLogotipo"), {11, 2, 30, 16}), ajuste("IMAGEM_LOGOTIPO_DUPLICATA"));
    Imagem_Fixa(b.addImage(QStringLiteral("imgCobranca"), {150, 2, 38, 16}), ajuste("IMAGEM_COBRANCA_DUPLICATA"));
    b.addText(QStringLiteral("qrlEmpresa"), {43, 2, 105, 5}, empresa.Razao_Social).setBold(true);
    b.addText(QStringLiteral("qrlEndereco_Empresa"), {43, 7, 105, 4}, empresa.Endereco).setFontSize(8);
    b.addText(QStringLiteral("qrlMunicipio_Empresa"), {43, 11, 105, 4}, empresa.Municipio_Estado_CEP).setFontSize(8);
    b.addText(QStringLiteral("qrlInscricao_Empresa"), {43, 15, 105, 4}, inscricao).setFontSize(8);
    b.addText(QStringLiteral("qrlTelefones_Empresa"), {43, 19, 105, 4}, empresa.Telefones).setFontSize(8);
    b.addText(QStringLiteral("qrlEscritorio_Linha1"), {11, 19, 30, 4}, ajuste("ESCRITORIO_COBRANCA_LINHA1")).setFontSize(6);
    b.addText(QStringLiteral("qrlEscritorio_Linha2"), {150, 19, 38, 4}, ajuste("ESCRITORIO_COBRANCA_LINHA2")).setFontSize(6);

    fixo("qrlDuplicata", {11, 24, 40, 6}, "DUPLICATA").setFontSize(12).setBold(true);
    fixo("qrlData_Emissao", {120, 25, 25, 4}, "Data da Emissão:");
    campo("qrlData_Emissao_Duplicata", {145, 25, 30, 4}, [this](const ReportContext &c) {
        // Type 1 prints the day of the layout; any other value prints the title's own issue date.
        return Tipo_Data_Emissao_Duplicata == 1 ? vx::today().toString(QStringLiteral("dd/MM/yyyy")) : dupData(c.value(QStringLiteral("Data_Emissao")));
    });

    // The invoice, the duplicate and the due date.
    b.addBox(QStringLiteral("shpValores"), {11, 31, 177, 14});
    fixo("qrlFatura", {11, 31, 60, 4}, "F A T U R A").setAlignment(Qt::AlignHCenter);
    fixo("qrlDuplicata_Cab", {71, 31, 60, 4}, "D U P L I C A T A").setAlignment(Qt::AlignHCenter);
    fixo("qrlVencimento_Cab", {131, 31, 30, 4}, "VENCIMENTO").setAlignment(Qt::AlignHCenter);
    fixo("qrlFatura_Valor", {11, 35, 30, 4}, "VALOR");
    fixo("qrlFatura_Numero", {41, 35, 30, 4}, "NÚMERO");
    fixo("qrlDuplicata_Valor", {71, 35, 30, 4}, "VALOR");
    fixo("qrlDuplicata_Ordem", {101, 35, 30, 4}, "Nº DE ORDEM");
    fixo("qrlInstituicao", {161, 31, 27, 8}, "PARA USO DA INSTITUIÇÃO FINANCEIRA").setWordWrap(true);
    // The invoice side shows the title's full value even when part has been paid; the duplicate
    // side goes through Valor_da_Duplicata and may be lower.
    campo("qrlValor_Fatura", {11, 40, 29, 4},
          [](const ReportContext &c) { return vx::formatFloat(kDup_Formato, c.decimal(QStringLiteral("Titulo_Valor"))); })
        .setAlignment(Qt::AlignRight);
    campo("qrlNumero_Fatura", {41, 40, 30, 4}, [](const ReportContext &c) { return c.text(QStringLiteral("FI_Numero_Titulo")); });
    // The function is captured by copy because this expression runs after Relatorio has returned.
    campo("qrlValor_Duplicata", {71, 40, 29, 4}, [valor](const ReportContext &c) { return vx::formatFloat(kDup_Formato, valor(c)); })
        .setAlignment(Qt::AlignRight);
    // The order number joins title and instalment: title 1234, instalment 2 prints as 1234/2.
    campo("qrlParcela", {101, 40, 30, 4}, [](const ReportContext &c) {
        return c.text(QStringLiteral("FI_Numero_Titulo")) + QLatin1Char('/') + c.text(QStringLiteral("FI_Parcela_Titulo"));
    });
    campo("qrlVencimento", {131, 40, 30, 4}, [](const ReportContext &c) { return dupData(c.value(QStringLiteral("Data_Vencimento"))); })
        .setAlignment(Qt::AlignHCenter);
    fixo("qrlNumero_Bancario_Cab", {161, 39, 27, 3}, "Nº BANCÁRIO");
    campo("qrlNumero_Bancario", {161, 41, 27, 4}, [](const ReportContext &c) { return c.text(QStringLiteral("Numero_Bancario")); });
    b.addText(QStringLiteral("qrlLiquidada"), {60, 24, 60, 6})
        .setExpression([this](const ReportContext &c) {
            // Record numbers start at 1 and the marks at 0. The index comes from the record, not
            // from a running counter, so a second pass over the rows finds the same marks; a
            // position beyond the list prints no stamp.
            const std::size_t i = std::size_t(std::max(0, c.recordNumber() - 1));
            return i < Marca_Liquidada.size() && Marca_Liquidada[i] ? QStringLiteral("DUPLICATA LIQUIDADA") : QString();
        })
        .setBold(true)
        .setFontSize(12)
        .setAlignment(Qt::AlignHCenter);

    // Discount, special conditions and the amount in words.
    fixo("qrlDesconto", {11, 46, 22, 4}, "DESCONTO DE ");
    fixo("qrlSobre", {45, 46, 14, 4}, "% SOBRE");
    fixo("qrlAte", {85, 46, 25, 4}, "P/ PAGTO. ATÉ");
    // The discount labels to the left have no fields between them; the title's observation is the
    // only data on this row.
    campo("qrlCondicoes_Especiais", {120, 46, 68, 4}, [](const ReportContext &c) { return c.text(QStringLiteral("Observacao_Titulo")).trimmed(); });
    b.addBox(QStringLiteral("shpExtenso"), {11, 51, 177, 11});
    fixo("qrlExtenso_Cab", {12, 52, 30, 8}, "VALOR POR EXTENSO").setWordWrap(true);
    campo("qrlExtenso", {45, 52, 142, 9}, [valor](const ReportContext &c) {
        // Just the first two of the lines are printed, joined in one wrapped item; value() makes a
        // missing line empty.
        const QStringList l = Valor_por_Extenso_Duplicata(valor(c));
        return l.value(0) + QLatin1Char('\n') + l.value(1);
    }).setWordWrap(true);

    // The drawee.
    fixo("qrlSacado_Cab", {11, 64, 35, 4}, "NOME DO SACADO");
    campo("qrlSacado", {46, 64, 142, 4}, [](const ReportContext &c) {
        return c.text(QStringLiteral("ID_Terceiro")) + QStringLiteral(" - ") + c.text(QStringLiteral("Razao_Social_Terceiro")).trimmed();
    });
    fixo("qrlEndereco_Cab", {11, 69, 35, 4}, "ENDEREÇO");
    campo("qrlEndereco", {46, 69, 142, 4}, [](const ReportContext &c) {
        return c.text(QStringLiteral("Endereco")).trimmed() + QStringLiteral(" ,") + c.text(QStringLiteral("Numero")) + QStringLiteral(" - ")
               + c.text(QStringLiteral("Bairro")).trimmed();
    });
    fixo("qrlMunicipio_Cab", {11, 74, 35, 4}, "MUNICÍPIO");
    campo("qrlMunicipio", {46, 74, 100, 4}, [](const ReportContext &c) {
        return c.text(QStringLiteral("Nome_Municipio")) + QStringLiteral(" - ") + QStringLiteral("CEP:") + c.text(QStringLiteral("CEP"));
    });
    fixo("qrlEstado_Cab", {150, 74, 15, 4}, "ESTADO:");
    campo("qrlEstado", {165, 74, 23, 4}, [](const ReportContext &c) { return c.text(QStringLiteral("Sigla_Estado")); });
    fixo("qrlPraca_Cab", {11, 79, 35, 4}, "PRAÇA DE PAGTO");
    // Tells whether the drawee is also the party charged, by comparing the two ids as text. Both
    // lines of the place of payment depend on it and must use the same test.
    const auto mesmoCobranca = [](const ReportContext &c) {
        return c.text(QStringLiteral("ID_Terceiro")) == c.text(QStringLiteral("ID_Terceiro_Cobranca"));
    };
    // When drawee and charged party are the same, the two lines give the collection address:
    // street, number and district here, municipality, state and postal code below. When they
    // differ, this line carries just the charged party's name.
    campo("qrlPraca_Linha1", {46, 79, 142, 4}, [mesmoCobranca](const ReportContext &c) {
        if (!mesmoCobranca(c))
            return c.text(QStringLiteral("Razao_Social_Terceiro_Cobranca"));
        return c.text(QStringLiteral("Endereco_Cobranca")) + QStringLiteral(" ,") + c.text(QStringLiteral("Numero_Cobranca")) + QStringLiteral(" - ")
               + c.text(QStringLiteral("Bairro_Cobranca")) + QStringLiteral(" - ");
    });
    campo("qrlPraca_Linha2", {46, 83, 142, 4}, [mesmoCobranca](const ReportContext &c) {
        // The name on the first line stands alone, so this one stays blank.
        if (!mesmoCobranca(c))
            return QString();
        return c.text(QStringLiteral("Nome_Municipio_Cobranca")) + QStringLiteral(" - ") + c.text(QStringLiteral("Sigla_Estado_Cobranca"))
               + QStringLiteral(" - ") + c.text(QStringLiteral("Cep_Cobranca"));
    });
    fixo("qrlCNPJ_Cab", {11, 88, 35, 4}, "C.N.P.J. (M.F.) Nº");
    // Trimmed first, so that padding in the column does not reach the formatter.
    campo("qrlCNPJ", {46, 88, 60, 4}, [](const ReportContext &c) { return Formatar_CNPJ_CPF(c.text(QStringLiteral("CNPJ_CPF")).trimmed()); });
    fixo("qrlIE_Cab", {110, 88, 35, 4}, "INSCR. ESTADUAL Nº");
    campo("qrlIE", {145, 88, 43, 4}, [](const ReportContext &c) { return c.text(QStringLiteral("Inscricao_Estadual")); });

    // The acceptance.
    b.addText(QStringLiteral("qrlReconheco"), {11, 94, 177, 9},
              QStringLiteral("Reconheço(emos) a exatidão desta DUPLICATA DE VENDA MERCANTIL, na importância que pagarei(emos) à ")
                  + empresa.Razao_Social + QStringLiteral("., ou a sua ordem na praça e vencimento acima indicados."))
        .setWordWrap(true)
        .setFontSize(8);
    // From here down the labels and rules are fixed, leaving room for the drawee to date and sign
    // by hand.
    fixo("qrlEm", {11, 110, 50, 4}, "Em ______________________");
    fixo("qrlData_Aceite", {11, 115, 50, 4}, "DATA DO ACEITE");
    fixo("qrlAssinatura_Linha", {90, 110, 95, 4}, "_____________________________________________").setAlignment(Qt::AlignHCenter);
    fixo("qrlAssinatura", {90, 115, 95, 4}, "ASSINATURA DO SACADO").setAlignment(Qt::AlignHCenter);
    // The report owns its row source, but that source and the expressions still depend on this
    // object's cursor, marks and options.
    return report;
}

void TrptFI_Impressao_de_Duplicatas::Visualizar(QWidget *Dono)
{
    // The questions about liquidated titles come up here, before the preview opens, and come up
    // again on each call because the marks are rebuilt.
    const std::unique_ptr<Report> report = Relatorio();
    ReportPreview janela(report->layout(), Dono);
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    // The text has to match an entry of the zoom list exactly; a combo box that is not editable
    // ignores a text it does not hold.
    janela.cbZoom->setCurrentText(QStringLiteral("Largura da página"));
    vx::showModal(janela);
}
