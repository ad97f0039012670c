#pragma once

#include "tracking/model/calls/CallFields.h"

// The arguments of the calls about goods and money.

namespace Korvane::Kdk::Services::Track {

/// What a purchase and a use of goods have in common.
struct GoodsArgs {
    std::string GoodsName;
    Track::GoodsType GoodsType{};
    Track::GoodsSubtype GoodsSubtype{};
    Track::Taxonomy Taxonomy;
    std::optional<double> Amount1;
    std::optional<double> TotalAmount;
    std::string Currency1;
    std::string Currency2;
    std::string Currency3;
    std::string Currency4;
    std::string CurrencyFlow;
    std::optional<double> Value1;
    std::optional<double> Value2;
    std::optional<double> Value3;
    std::optional<double> Value4;
    std::optional<double> PaidAmount;
    std::optional<double> PaidBalance;
    std::optional<double> FreeAmount;
    std::optional<double> FreeBalance;
    std::optional<double> SampleRate;
};

/// Goods were bought.
struct GoodsPurchaseArgs {
    static constexpr const TrackApi& Api = TrackApi::LogGoodsPurchase;

    GoodsArgs Goods;
    std::string ItemCode;
    std::string ImageUrl;
    std::optional<Base::DateTime> ClientDeviceTs;
};

/// Goods were used.
struct GoodsUseArgs {
    static constexpr const TrackApi& Api = TrackApi::LogGoodsUse;

    GoodsArgs Goods;
    std::string UseType;
    std::optional<Base::DateTime> ClientDeviceTs;
};

/// A change in what the player has of a currency. Whole amounts are sent as whole numbers.
struct EconomyArgs {
    static constexpr const TrackApi& Api = TrackApi::LogEconomy;

    double Amount1 = 0;
    std::string Currency1;
    Track::Taxonomy Taxonomy;
    std::string Currency2;
    std::string Currency3;
    std::string Currency4;
    std::string CurrencyFlow;
    std::optional<double> Amount2;
    std::optional<double> Amount3;
    std::optional<double> Amount4;
    std::optional<double> TotalAmount;
    std::optional<Base::DateTime> ClientDeviceTs;
};

/// Real money was paid.
struct PaymentArgs {
    static constexpr const TrackApi& Api = TrackApi::LogPayment;

    int Amount1 = 0;
    std::string Currency1;
    Track::Provider Provider{};
    std::string TransId;
    std::string Status;
    std::string Kingdom;
    std::string Phylum;
    std::optional<int> Amount2;
    std::optional<Base::DateTime> ClientDeviceTs;
};

}  // namespace Korvane::Kdk::Services::Track
