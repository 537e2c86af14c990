/*
 * Reads what a financial movement already holds and builds the XML commands that change it. Totals
 * are read into a layout the caller supplies, where a kind and its amount share the same index.
 * The larger commands start as a document with its root, under which the Adicionar functions hang
 * items and then titles, funding requests or details, so the root must come before the items and
 * each item before its children. Short commands are plain strings. Nothing here sends a command;
 * replies are only interpreted. The last functions prepare the inputs of the launch windows.
 */
#include "client/finance/Movimento_Financeiro.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "domain/Titulos.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"

#include <QLineEdit>
#include <QSet>

namespace {

// Besides the display, this format sets the precision at which Lados_Conferem compares the two
// sides.
const QString kFormato_Total = QStringLiteral("#,###,##0.00");

// The text goes in as a text node, so the document escapes characters such as & and < when it is
// written out.
QDomElement Elemento(QDomDocument &Comando, QDomElement &Pai, const QString &Nome, const QString &Texto)
{
    QDomElement e = Comando.createElement(Nome);
    e.appendChild(Comando.createTextNode(Texto));
    Pai.appendChild(e);
    return e;
}

// The record is attached while still empty. QDomElement is a handle to a shared node, so children
// added later through the returned copy appear in the command.
QDomElement Registro(QDomDocument &Comando, QDomElement &Pai, const QString &Nome)
{
    QDomElement e = Comando.createElement(Nome);
    Pai.appendChild(e);
    return e;
}

} // namespace

// Kind and amount are paired by index, and the loop stops at the shorter vector. A kind outside
// the layout gives zero, and of a repeated kind the first one counts.
vx::Decimal Totais_Movimento::Total(int ID_Tipo_Movimento_Item) const
{
    for (std::size_t i = 0; i < Tipos.size() && i < Valor.size(); ++i)
        if (Tipos[i] == ID_Tipo_Movimento_Item)
            return Valor[i];
    return {};
}

bool Totais_Movimento::Algum_Presente(std::initializer_list<int> Tipos) const
{
    // Tipos is the parameter here and hides the member of the same name, which lists the layout's
    // kinds.
    for (int tipo : Tipos)
        if (Presente(tipo))
            return true;
    return false;
}

bool Totais_Movimento::Algum_Recebido() const
{
    // Lancamentos is the index where the layout splits: amounts before it are launched, those from
    // it on are received. One positive amount is enough, even if the received sum is not positive.
    for (std::size_t i = Lancamentos; i < Valor.size(); ++i)
        if (Valor[i].sign() > 0)
            return true;
    return false;
}

vx::Decimal Totais_Movimento::Lancado() const
{
    vx::Decimal s;
    // The second bound covers a layout with fewer amounts than Lancamentos announces.
    for (std::size_t i = 0; i < Lancamentos && i < Valor.size(); ++i)
        s = s + Valor[i];
    return s;
}

vx::Decimal Totais_Movimento::Recebido() const
{
    vx::Decimal s;
    for (std::size_t i = Lancamentos; i < Valor.size(); ++i)
        s = s + Valor[i];
    return s;
}

bool Totais_Movimento::Lados_Conferem() const
{
    // Comparing the formatted texts ignores differences below the cent: 100.001 and 100.00 agree.
    // Two empty sides would agree as well, so the launched sum must also be above zero.
    return Formatar_Total_Movimento(Lancado()) == Formatar_Total_Movimento(Recebido()) && Lancado().sign() > 0;
}

QString Formatar_Total_Movimento(const vx::Decimal &Valor)
{
    return vx::formatFloat(kFormato_Total, Valor);
}

Totais_Movimento Ler_Totais_Movimento(int ID_Movimento, Totais_Movimento Disposicao)
{
    // One column per kind, in the layout's order; a line's amount is its credit when not null
    // nor zero, else its debit.
    QStringList colunas;
    // Kind 0 still gets a column, a constant 0, because the reply is matched to the amounts by
    // position; leaving it out would shift the later totals by one. The layout needs at least one
    // kind for the select to have a column.
    for (int tipo : Disposicao.Tipos)
        colunas << (tipo == 0 ? QStringLiteral("  0 as Total_0")
                              : QStringLiteral("  Sum(Case When ID_Tipo_Movimento_Item = %1 Then Case When IsNull(Valor_Credito, 0) <> 0 Then "
                                               "Valor_Credito Else IsNull(Valor_Debito, 0) End Else 0 End) as Total_%1")
                                    .arg(tipo));
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SFI(QStringLiteral("Select") + colunas.join(QLatin1Char(','))
                                                                  + QStringLiteral("  From FI_Movimento_Item  Where ID_Movimento = %1")
                                                                        .arg(vx::sqlNumber(ID_Movimento)));
    // Moved only now, since the column list above still had to read the kinds from Disposicao.
    Totais_Movimento t = std::move(Disposicao);
    // The sums of a movement without lines come back null and turn into zero. If the reply is
    // shorter than the layout, the remaining amounts keep what Disposicao brought.
    for (std::size_t i = 0; i < t.Valor.size() && qsizetype(i) < linha.size(); ++i)
        t.Valor[i] = vx::replyDecimal(linha[qsizetype(i)]).value_or(vx::Decimal());
    return t;
}

QString Raiz_CNPJ_CPF(const QString &Tipo_de_Pessoa, const QString &CNPJ_CPF)
{
    // For a company the first 8 digits are common to its branches: 12345678000100 gives 12345678.
    // Another person type keeps up to 11 digits, a whole CPF. The number must come without
    // punctuation, or the cut would fall elsewhere.
    return CNPJ_CPF.trimmed().left(Tipo_de_Pessoa.trimmed() == QLatin1String("J") ? 8 : 11);
}

bool Existe_Apenas_Um_Terceiro_Lancado(int ID_Movimento)
{
    // Distinct works on the full CNPJ, so branches of one company still arrive as separate rows;
    // the set of roots below brings them together.
    const QString xml = Select_Generico_XML(
        QStringLiteral("Select Distinct P.Tipo_de_Pessoa, P.CNPJ_CPF  From FI_Movimento_Item_Titulo X, FI_Movimento_Item I, FI_Titulo T, PG_Terceiro P"
                       "  Where X.ID_Movimento = %1    and I.ID_Movimento = X.ID_Movimento    and I.ID_Movimento_Item = X.ID_Movimento_Item"
                       "    and I.ID_Tipo_Movimento_Item <> 20    and T.ID_Titulo = X.ID_Titulo    and P.ID_Terceiro = T.ID_Terceiro")
            .arg(vx::sqlNumber(ID_Movimento)),
        QStringLiteral("select_generico_sfi"), QStringLiteral("SFI_COM"));
    QDomDocument resposta;
    QSet<QString> raizes;
    // An empty or unreadable reply leaves the set empty, and the answer is then false, just as for
    // a movement without titles.
    if (!xml.isEmpty() && Carregar_XML(resposta, xml))
        for (QDomElement item = resposta.documentElement().firstChildElement(QStringLiteral("item")); !item.isNull();
             item = item.nextSiblingElement(QStringLiteral("item")))
            raizes.insert(Raiz_CNPJ_CPF(item.firstChildElement(QStringLiteral("tipo_de_pessoa")).text(),
                                        item.firstChildElement(QStringLiteral("cnpj_cpf")).text()));
    return raizes.size() == 1;
}

bool Terceiro_Corresponde_aos_Lancados(int ID_Movimento, const QString &CNPJ_CPF)
{
    const Vetor_Dinamico_Padrao lancado = Select_Generico_Linha_SFI(
        QStringLiteral("Select P.Tipo_de_Pessoa, P.CNPJ_CPF  From FI_Movimento_Item_Titulo X, FI_Movimento_Item I, FI_Titulo T, PG_Terceiro P"
                       "  Where X.ID_Movimento = %1    and I.ID_Movimento = X.ID_Movimento    and I.ID_Movimento_Item = X.ID_Movimento_Item"
                       "    and I.ID_Tipo_Movimento_Item <> %2    and T.ID_Titulo = X.ID_Titulo    and P.ID_Terceiro = T.ID_Terceiro")
            .arg(vx::sqlNumber(ID_Movimento), vx::sqlNumber(vx::domain::Tipo_Movimento_Item::Cheques_Emitidos)));
    // With no title launched yet there is nothing to match, so the third party is accepted.
    if (lancado.size() < 2)
        return true;
    const QString raiz = Raiz_CNPJ_CPF(lancado.at(0), lancado.at(1));
    // The root's own length decides how much is compared. After a launched company 12345678000100,
    // the branch 12345678000200 is accepted; after an individual, the first 11 digits must be
    // equal.
    return CNPJ_CPF.trimmed().left(raiz.size()) == raiz;
}

int Movimento_de_Origem_da_Reativacao(int ID_Movimento)
{
    // Max reduces the receivable cheques settled in this movement to one origin, the highest id.
    // Without such cheques it is null, the text is not a number and the result is 0.
    return Select_Generico_Valor_SFI(
               QStringLiteral("Select Max(T.ID_Movimento_Origem)  From FI_Movimento_Item_Titulo X, FI_Movimento_Item I, FI_Titulo T"
                              "  Where X.ID_Movimento = %1    and I.ID_Movimento = X.ID_Movimento    and I.ID_Movimento_Item = X.ID_Movimento_Item"
                              "    and I.ID_Tipo_Movimento_Item = %2    and T.ID_Titulo = X.ID_Titulo    and T.ID_Especie_Titulo = %3")
                   .arg(vx::sqlNumber(ID_Movimento), vx::sqlNumber(vx::domain::Tipo_Movimento_Item::Baixa_Titulos_a_Receber),
                        vx::sqlNumber(vx::domain::Especie_Titulo::Cheque_a_Receber)))
        .trimmed()
        .toInt();
}

bool Existem_Titulos_Lancados(int ID_Movimento)
{
    return Select_Generico_Valor_SFI(QStringLiteral("Select Count(*)  From FI_Movimento_Item_Titulo  Where ID_Movimento = ")
                                     + vx::sqlNumber(ID_Movimento))
               .trimmed()
               .toInt()
           > 0;
}

// ---- Commands

QDomDocument Comando_Inserir_Movimento(int ID_Movimento, int ID_Empresa, int ID_Tipo_Movimento, int ID_Resp_Inclusao)
{
    // The document comes back with only the movement's header; Adicionar_Item_Movimento then
    // appends the items to its root.
    QDomDocument c;
    Criar_Raiz_XML(c, QStringLiteral("inserir_movimento_financeiro"));
    Adicionar_Elemento_XML(c, QStringLiteral("id_movimento"), QString::number(ID_Movimento));
    Adicionar_Elemento_XML(c, QStringLiteral("id_empresa"), QString::number(ID_Empresa));
    Adicionar_Elemento_XML(c, QStringLiteral("tipo_movimento"), QString::number(ID_Tipo_Movimento));
    Adicionar_Elemento_XML(c, QStringLiteral("id_resp_inclusao"), QString::number(ID_Resp_Inclusao));
    return c;
}

QDomElement Adicionar_Item_Movimento(QDomDocument &Comando, int ID_Tipo_Movimento_Item, int ID_Empresa_Conta, int ID_Conta, bool Credito,
                                     const vx::Decimal &Valor)
{
    // Items go directly under the root, so Comando must already have one.
    QDomElement raiz = Comando.documentElement();
    QDomElement item = Registro(Comando, raiz, QStringLiteral("item"));
    Elemento(Comando, item, QStringLiteral("id_tipo_movimento_item"), QString::number(ID_Tipo_Movimento_Item));
    Elemento(Comando, item, QStringLiteral("id_empresa_conta"), QString::number(ID_Empresa_Conta));
    Elemento(Comando, item, QStringLiteral("id_conta"), QString::number(ID_Conta));
    // The side is told by the element's name, not by a sign: just one of the two elements is
    // written.
    Elemento(Comando, item, Credito ? QStringLiteral("valor_credito") : QStringLiteral("valor_debito"), vx::xmlNumber(Valor));
    return item;
}

void Adicionar_Titulo_do_Item(QDomDocument &Comando, QDomElement &Item, int ID_Titulo, const char *Parte, const vx::Decimal &Valor)
{
    QDomElement titulo = Registro(Comando, Item, QStringLiteral("titulo"));
    Elemento(Comando, titulo, QStringLiteral("id_titulo"), QString::number(ID_Titulo));
    // Parte is the element's name and says which part of the title the amount pays, for instance
    // "juros_valor_pago" for interest.
    Elemento(Comando, titulo, QString::fromLatin1(Parte), vx::xmlNumber(Valor));
}

// Valor is the total paid on the request and Itens splits it by item number. The two are written
// as given, without comparing their sums, so the caller has to keep them equal.
void Adicionar_Solicitacao_Verba_do_Item(QDomDocument &Comando, QDomElement &Item, int ID_Solicitacao_Verba, const vx::Decimal &Valor,
                                         const std::vector<std::pair<int, vx::Decimal>> &Itens)
{
    QDomElement sv = Registro(Comando, Item, QStringLiteral("solicitacao_verba"));
    Elemento(Comando, sv, QStringLiteral("id_solicitacao_verba"), QString::number(ID_Solicitacao_Verba));
    Elemento(Comando, sv, QStringLiteral("sv_valor_pago"), vx::xmlNumber(Valor));
    for (const auto &[numero, pago] : Itens) {
        QDomElement i = Registro(Comando, sv, QStringLiteral("sv_item"));
        // The request's id is repeated in each item, next to the item's own number.
        Elemento(Comando, i, QStringLiteral("id_solicitacao_verba"), QString::number(ID_Solicitacao_Verba));
        Elemento(Comando, i, QStringLiteral("id_solicitacao_verba_item"), QString::number(numero));
        Elemento(Comando, i, QStringLiteral("sv_item_valor_pago"), vx::xmlNumber(pago));
    }
}

void Adicionar_Detalhe_do_Item(QDomDocument &Comando, QDomElement &Item, const QString &Historico, bool Credito, const vx::Decimal &Valor,
                               int ID_Centro_Custo)
{
    QDomElement d = Registro(Comando, Item, QStringLiteral("detalhe"));
    Elemento(Comando, d, QStringLiteral("historico"), Historico.trimmed());
    // These names differ from the item's "valor_credito" and "valor_debito"; the two pairs are not
    // interchangeable.
    Elemento(Comando, d, Credito ? QStringLiteral("valor_do_credito") : QStringLiteral("valor_do_debito"), vx::xmlNumber(Valor));
    Elemento(Comando, d, QStringLiteral("id_centro_custo"), QString::number(ID_Centro_Custo));
}

void Adicionar_Itens_do_Titulo(QDomDocument &Comando, int ID_Tipo_Movimento, int ID_Tipo_Movimento_Item, int ID_Empresa_Conta, int ID_Conta,
                               int ID_Titulo, const Valores_Pagos_Titulo &Valores)
{
    // The side is worked out once from the movement and item kinds. It applies to the three parts
    // and also selects the interest and fine accounts.
    const bool credito = vx::domain::Baixa_de_Titulo_a_Credito(ID_Tipo_Movimento, ID_Tipo_Movimento_Item);
    const bool reativacao = ID_Tipo_Movimento_Item == vx::domain::Tipo_Movimento_Item::Reativacao_Titulos_a_Receber;
    const struct {
        // A reference into Valores, which holds because the table is used only within this call.
        const vx::Decimal &valor;
        int conta;
        const char *parte;
    } partes[] = {{Valores.Principal, ID_Conta, "titulo_valor_pago"},
                  {Valores.Juros, vx::domain::Conta_de_Juros(credito), "juros_valor_pago"},
                  {Valores.Multa, vx::domain::Conta_de_Multa(credito), "multa_valor_pago"}};
    for (const auto &p : partes) {
        // Each positive part becomes an item of its own. With principal 100, interest 5 and no
        // fine, two items are written: 100 on ID_Conta and 5 on the interest account.
        if (p.valor.sign() <= 0)
            continue;
        QDomElement item = Adicionar_Item_Movimento(Comando, ID_Tipo_Movimento_Item, ID_Empresa_Conta, p.conta, credito, p.valor);
        // In a reactivation only the title's amount changes sign: for 100 the item still carries
        // 100, while the title receives -100.
        Adicionar_Titulo_do_Item(Comando, item, ID_Titulo, p.parte, reativacao ? -p.valor : p.valor);
    }
}

QString Comando_Alterar_Valores_Titulo(int ID_Movimento, int ID_Movimento_Item, int ID_Titulo, const Valores_Pagos_Titulo &Valores)
{
    // The three parts are written even when zero, so that a part lowered to nothing is sent too;
    // Adicionar_Itens_do_Titulo skips such parts.
    return QStringLiteral("<update_fi_movimento_item_titulo>") + Elemento_Comando("id_movimento", ID_Movimento)
           + Elemento_Comando("id_movimento_item", ID_Movimento_Item) + Elemento_Comando("id_titulo", ID_Titulo)
           + Elemento_Comando("titulo_valor_pago", vx::xmlNumber(Valores.Principal))
           + Elemento_Comando("juros_valor_pago", vx::xmlNumber(Valores.Juros))
           + Elemento_Comando("multa_valor_pago", vx::xmlNumber(Valores.Multa)) + QStringLiteral("</update_fi_movimento_item_titulo>");
}

bool Valores_Pagos_Diferentes(const Valores_Pagos_Titulo &Anteriores, const Valores_Pagos_Titulo &Novos)
{
    // Compared to the cent, so 10.001 against 10.00 counts as unchanged.
    return Anteriores.Principal.round(2) != Novos.Principal.round(2) || Anteriores.Juros.round(2) != Novos.Juros.round(2)
           || Anteriores.Multa.round(2) != Novos.Multa.round(2);
}

QString Recusa_Valores_Pagos(const Valores_Pagos_Titulo &Abertos, const Valores_Pagos_Titulo &Novos, bool Reativacao)
{
    // Each row joins the open and the new amount with the message for either direction. Abertos is
    // a ceiling in a normal payment and a floor in a reactivation: against 100.00, the first
    // refuses 100.01 and the second 99.99.
    const struct {
        const vx::Decimal &aberto, &novo;
        const char *acima, *abaixo;
    } partes[] = {
        {Abertos.Principal, Novos.Principal, "O Valor Pago não pode ser maior do que o Saldo Atual do Título!",
         "O Valor Pago não pode ser menor do que o valor baixado no Título quando da entrada dos Cheques à Receber!"},
        {Abertos.Juros, Novos.Juros, "O Valor de Juros Pago não pode ser maior do que o Saldo Atual de Juros do Título!",
         "O Valor de Juros Pago não pode ser menor do que o valor baixado no Título quando da entrada dos Cheques à Receber!"},
        {Abertos.Multa, Novos.Multa, "O Valor de Multa Pago não pode ser maior do que o Saldo Atual de Multa do Título!",
         "O Valor de Multa Pago  não pode ser menor do que o valor baixado no Título quando da entrada dos Cheques à Receber!"},
    };
    // The parts are tested in the order principal, interest, fine, and only the first refusal is
    // returned. Empty text means the amounts are accepted.
    for (const auto &p : partes) {
        if (!Reativacao && p.novo.round(2) > p.aberto.round(2))
            return QString::fromUtf8(p.acima);
        if (Reativacao && p.novo.round(2) < p.aberto.round(2))
            return QString::fromUtf8(p.abaixo);
    }
    return {};
}

QDomDocument Comando_Excluir_Movimento(int ID_Movimento)
{
    QDomDocument c;
    // Only the movement is named here; the items to remove are added afterwards with
    // Adicionar_Item_Exclusao.
    Criar_Raiz_XML(c, QStringLiteral("excluir_movimento_financeiro"));
    Adicionar_Elemento_XML(c, QStringLiteral("id_movimento"), QString::number(ID_Movimento));
    return c;
}

void Adicionar_Item_Exclusao(QDomDocument &Comando, int ID_Movimento_Item, const QString &Registro_do_Item, const QString &Chave, int ID)
{
    QDomElement raiz = Comando.documentElement();
    QDomElement item = Registro(Comando, raiz, QStringLiteral("item"));
    Elemento(Comando, item, QStringLiteral("id_movimento_item"), QString::number(ID_Movimento_Item));
    // An item with no linked record is sent with its number alone. Otherwise the caller supplies
    // both the record's element name and the name of its key.
    if (Registro_do_Item.isEmpty())
        return;
    QDomElement r = Registro(Comando, item, Registro_do_Item);
    Elemento(Comando, r, Chave, QString::number(ID));
}

QString Comando_Finalizar_Movimento(int ID_Movimento, int ID_Empresa)
{
    return QStringLiteral("<finalizar_movimento_financeiro>") + Elemento_Comando("id_movimento", ID_Movimento)
           + Elemento_Comando("id_empresa", ID_Empresa) + QStringLiteral("</finalizar_movimento_financeiro>");
}

QString Comando_Cancelar_Movimento(int ID_Movimento, int ID_Resp_Cancelamento, const QString &Motivo)
{
    return QStringLiteral("<cancelar_movimento_financeiro>") + Elemento_Comando("id_movimento", ID_Movimento)
           + Elemento_Comando("id_resp_cancelamento", ID_Resp_Cancelamento) + Elemento_Comando("motivo_cancelamento", Motivo.trimmed())
           + QStringLiteral("</cancelar_movimento_financeiro>");
}

QString Mensagem_de_Retorno(const Resposta_Comando &Resposta)
{
    const QDomNodeList mensagens = Resposta.Xml.elementsByTagName(QStringLiteral("mensagem_de_retorno"));
    // The message may be at any depth of the reply; the first one with text wins, blank ones are
    // passed over, and without any the refusal is used.
    for (int i = 0; i < mensagens.size(); ++i)
        if (const QString texto = mensagens.at(i).toElement().text().trimmed(); !texto.isEmpty())
            return texto;
    return Resposta.Recusa;
}

int Numero_da_Resposta(const Resposta_Comando &Resposta, const char *Elemento_da_Resposta)
{
    // Looks only among the root's direct children. A missing element or text that is not a number
    // gives 0.
    return Resposta.Xml.documentElement().firstChildElement(QString::fromLatin1(Elemento_da_Resposta)).text().trimmed().toInt();
}

bool Movimento_Nao_Finalizado(int ID_Movimento)
{
    return Select_Generico_Valor_SFI(QStringLiteral("Select ID_Status_Movimento  From FI_Movimento  Where ID_Movimento = ") + vx::sqlNumber(ID_Movimento))
               .trimmed()
               .toInt()
           == vx::domain::Status_Movimento::Nao_Finalizado;
}

// ---- The inputs of the launch windows

QLineEdit *Somente_Leitura(QLineEdit *Edit)
{
    Edit->setReadOnly(true);
    // The same widget is returned so that the call can wrap the expression that creates it.
    return Edit;
}

int Inteiro_do_Lookup(const vx::DBLookupComboBox *Lookup)
{
    const vx::Value v = Lookup->keyValue();
    // A null key, when nothing is chosen, becomes 0, so callers can test for a choice without
    // handling null.
    return v.isNull() ? 0 : int(v.toInt());
}

void Abrir_Empresas_do_Grupo(vx::ClientDataSet &Lista, vx::DBLookupComboBox *Lookup)
{
    // The inner select finds the current company's group and the outer one lists that group's
    // companies. frmMain must already exist, as it supplies the current company.
    Abrir_Tabela(Lista, QStringLiteral("SFI"), QStringLiteral("dspPG_Empresa"),
                 QStringLiteral("Select ID_Empresa, Nome_Fantasia_Empresa  From PG_Empresa  Where ID_Empresa_Grupo ="
                                " (Select ID_Empresa_Grupo From PG_Empresa Where ID_Empresa = %1)  Order By Nome_Fantasia_Empresa")
                     .arg(vx::sqlNumber(frmMain->Empresa_Atual)));
    // Set after the list is opened, so that the key has a row to match.
    Lookup->setKeyValue(vx::Value(qint64(frmMain->Empresa_Atual)));
}

void Abrir_Lista_do_Lookup(vx::ClientDataSet &Lista, const char *Provider, const QString &Sentenca, vx::DBLookupComboBox *Lookup,
                           const char *Chave)
{
    Lista.close(); // opening an open list would keep its old rows
    Abrir_Tabela(Lista, QStringLiteral("SFI"), QString::fromLatin1(Provider), Sentenca);
    if (Lista.isEmpty()) {
        // An empty list clears the key; otherwise the lookup would keep one chosen from the
        // previous rows.
        Lookup->setKeyValue(vx::Value());
        return;
    }
    Lista.first();
    // The first row becomes the choice, so the order given in Sentenca decides the default. Chave
    // must be one of the columns it selects.
    Lookup->setKeyValue(Lista.fieldByName(QString::fromLatin1(Chave))->value());
}
