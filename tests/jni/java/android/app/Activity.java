package android.app;

// Stands in for the framework's activity type, so that the player's field has its real type.
public class Activity {}
